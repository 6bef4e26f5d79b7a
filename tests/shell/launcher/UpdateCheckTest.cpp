/*
 * Checks the launcher's version check from the signed request to what happens to its interface.
 * VersionRun points a launcher at a local service with a prepared answer; Init sends the request,
 * and running frames brings the answer back. An older build gets the update prompt and keeps the
 * interface, while the other outcomes tested put it away and raise the logic-finish event once.
 * The last tests cover version parsing and the clock's rounding on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/LoopbackService.h"
#include "framework/event/EventManager.h"
#include "shell/launcher/HykbClock.h"
#include "shell/launcher/LauncherTestSupport.h"
#include "shell/launcher/UpdateCheck.h"

namespace {

using launcher_test::LauncherFixture;

BuildSettings VersionSettings(const std::string& base, int curVersion) {
  BuildSettings settings;
  settings.checkUpdateUrl = base;
  settings.versionKey = "versionkey16char";
  settings.curVersion = curVersion;
  return settings;
}

/// Runs Init() in a development run against a version service answering `body` with `status`.
struct VersionRun {
  // Declared before launcher because the launcher's settings need the service's address when it is
  // constructed.
  LoopbackService service;
  LauncherFixture launcher;
  int logicFinished = 0;

  VersionRun(int curVersion, int status, const std::string& body)
      : launcher(VersionSettings(service.Url(), curVersion)) {
    service.Answer(std::string(UpdateCheck::path), status, body);
    // The check runs only in the editor, so without this no request would leave.
    launcher.platform.isEditor = true;
    KVEvent::EventManager::Instance().Register(std::string(HYKBManager::logicFinishEvent),
                                               KVEvent::EventHandler::Bind<&VersionRun::OnLogicFinish>(*this));
  }
  void OnLogicFinish(const std::any&, const KVEvent::Event&) { ++logicFinished; }

  /// Whether the launcher's interface is still up once the answer has been handled.
  bool InterfaceStaysUp() {
    launcher.manager->Init();
    // Either sign ends the wait: the interface was put away, or a prompt was recorded and it
    // stays.
    const bool answered = PumpFrames(launcher.engine, [&] {
      return !launcher.uiRoot->activeSelf() || !launcher.prompts.empty();
    }, std::chrono::seconds(3));
    // A timeout counts as staying up, so a case that expects the interface to go away cannot pass
    // just because no answer came.
    return answered ? launcher.uiRoot->activeSelf() : true;
  }
};

// The defaults describe an answer that offers an update; each argument changes one field that can
// turn it down.
std::string Answer(const std::string& version, const std::string& forceUpdate = "0", const std::string& code = "100") {
  return R"({"code":")" + code + R"(","result":{"msg":"","download_url":"https://hykb.example/app","force_update":")" +
         forceUpdate + R"(","tiptxt":"new version","last_client_version":")" + version + R"("}})";
}

TEST(UpdateCheckTest, SendsTheSignedVersionForm) {
  VersionRun run(14, 200, Answer("1.0.15"));
  ASSERT_TRUE(run.InterfaceStaysUp());
  const auto received = run.service.Received();
  ASSERT_EQ(received.size(), 1u);
  // 2023-11-14 22:13:20.250 UTC read as local (UTC) time, minus eight hours; the token is MD5 of
  // "#&versionkey16char*1699971200|", worked out independently.
  EXPECT_EQ(received[0].body, "gameid=&ac=readgameversion&ts=1699971200&token=0a17f24f1779fb1ef47b07e6c1f55cfe");
  EXPECT_EQ(run.launcher.prompts, std::vector<std::string>{"new version"});
  EXPECT_EQ(run.logicFinished, 0);
  EXPECT_TRUE(run.launcher.manager->isInit);
}

TEST(UpdateCheckTest, InterfaceStaysOnlyForAnOlderBuild) {
  struct Case {
    int curVersion;
    std::string body;
    bool staysUp;
  };
  // Only the number after the last dot is compared with curVersion: 14 is below the 15 of "1.0.15"
  // and stays, while 15 and 16 do not. "1.0.x" gives 0, which is not above build 0. A force_update
  // of "-1", a code other than "100" or a missing result puts the interface away even for build
  // 14.
  const Case cases[] = {
      {14, Answer("1.0.15"), true},
      {15, Answer("1.0.15"), false},
      {16, Answer("1.0.15"), false},
      {14, Answer("1.0.15", "-1"), false},
      {14, Answer("15"), true},
      {15, Answer("15"), false},
      {0, Answer("1.0.x"), false},
      {14, Answer("1.0.15", "0", "101"), false},
      {14, R"({"code":"100"})", false},
  };
  for (const Case& c : cases) {
    // Each case gets a launcher of its own, since a finished Init leaves isInit set and the
    // interface possibly put away.
    VersionRun run(c.curVersion, 200, c.body);
    EXPECT_EQ(run.InterfaceStaysUp(), c.staysUp) << c.curVersion << " " << c.body;
    EXPECT_EQ(run.logicFinished, c.staysUp ? 0 : 1) << c.body;
  }
}

TEST(UpdateCheckTest, AnUnreadableOrMissingAnswerPutsTheInterfaceAway) {
  // Valid JSON, but 100000 levels deep: the parser has to give up on it without exhausting the
  // stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 7e777 is too large for a double, so the second body fails to parse although its version field
  // is an ordinary string. In the third, version 99 would keep the interface up if the body were
  // accepted.
  for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
           {500, "<html>oops"},
           {200, R"({"code":"100","result":{"last_client_version":"1.0.7e777"},"x":7e777})"},
           {200, R"({"code":"100","result":{"last_client_version":"1.0.99"},"x":)" + deep + "}"}}) {
    VersionRun run(14, status, body);
    shell_test::LogLines log;
    EXPECT_FALSE(run.InterfaceStaysUp()) << body.substr(0, 80);
    EXPECT_TRUE(log.Has("解析失败")) << body.substr(0, 80);
  }
  {
    // No answer is prepared here, so the request ends by the fixture's 400 ms timeout, well within
    // the 3 s wait.
    SilentListener silent;
    LauncherFixture launcher(VersionSettings(silent.Url(), 14));
    launcher.platform.isEditor = true;
    launcher.manager->Init();
    EXPECT_TRUE(PumpFrames(launcher.engine, [&] { return !launcher.uiRoot->activeSelf(); }, std::chrono::seconds(3)));
  }
}

TEST(UpdateCheckTest, OfflineSkipsTheCheckAndMayRunAgain) {
  VersionRun run(14, 200, Answer("1.0.15"));
  run.launcher.reachability = NetworkReachability::NotReachable;
  shell_test::LogLines log;
  run.launcher.manager->Init();
  // No frames are run before this: offline, Init puts the interface away and raises the event
  // before it returns.
  EXPECT_FALSE(run.launcher.uiRoot->activeSelf());
  EXPECT_FALSE(run.launcher.manager->isInit);
  EXPECT_TRUE(log.Has("当前设备无网络，直接进游戏"));
  EXPECT_EQ(run.logicFinished, 1);
  EXPECT_TRUE(run.service.Received().empty());

  // isInit stayed false offline, which is what lets this second Init go through. Mobile data
  // counts as a network too.
  run.launcher.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  run.launcher.manager->Init();
  EXPECT_TRUE(run.launcher.manager->isInit);
}

TEST(UpdateCheckTest, ShippedBuildsDoNotCheck) {
  VersionRun run(14, 200, Answer("1.0.15"));
  // Undoes the editor flag that VersionRun sets in its constructor.
  run.launcher.platform.isEditor = false;
  run.launcher.manager->Init();
  run.launcher.manager->Init();
  // The condition is never met, so frames run for the full 100 ms and a request sent by mistake
  // would have time to arrive.
  PumpFrames(run.launcher.engine, [] { return false; }, std::chrono::milliseconds(100));
  EXPECT_TRUE(run.launcher.manager->isInit);
  EXPECT_TRUE(run.launcher.uiRoot->activeSelf());
  EXPECT_TRUE(run.service.Received().empty());
}

TEST(UpdateCheckTest, LastVersionNumber) {
  EXPECT_EQ(UpdateCheck::LastVersionNumber("1.0.15"), 15);
  EXPECT_EQ(UpdateCheck::LastVersionNumber("27"), 27);
  EXPECT_EQ(UpdateCheck::LastVersionNumber("1.0.x"), 0);
  EXPECT_EQ(UpdateCheck::LastVersionNumber("1.0."), 0);
  EXPECT_EQ(UpdateCheck::LastVersionNumber(""), 0);
  // The number does not fit in 32 bits and yields 0, like text that is no number, instead of a
  // wrapped value.
  EXPECT_EQ(UpdateCheck::LastVersionNumber("1.0.99999999999"), 0);
}

// The clock takes milliseconds and subtracts eight hours before rounding. So 10.5 s becomes 10 and
// 11.5 s becomes 12, both even, while 10.501 s is past the tie and becomes 11. Times before the
// eight-hour mark come out negative.
TEST(HykbClockTest, RoundsToTheNearestSecondWithTiesToEven) {
  const int64_t eightHours = 8LL * 3600 * 1000;
  EXPECT_EQ(HykbClock::TimeSpanSeconds(eightHours + 10499), 10);
  EXPECT_EQ(HykbClock::TimeSpanSeconds(eightHours + 10500), 10);
  EXPECT_EQ(HykbClock::TimeSpanSeconds(eightHours + 11500), 12);
  EXPECT_EQ(HykbClock::TimeSpanSeconds(eightHours + 10501), 11);
  EXPECT_EQ(HykbClock::TimeSpanSeconds(eightHours - 1500), -2);
}

}  // namespace
