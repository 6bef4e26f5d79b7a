/*
 * Checks the shell's start-up object from channel lookup through the user time id to the first
 * frame. Tests that stop at AwakeMain see just what awakening does, because the start step has not
 * run; the MainStart tests build the whole set of shell objects and run one frame to trigger it.
 * Settings, environment and the Android bridge are shared state that is read along the way, so a
 * test changes them after making its fixture and before waking or building anything.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/render/Screen.h"
#include "shell/bootstrap/Main.h"
#include "shell/bootstrap/ShellObjects.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/SDKManagerV2.h"

namespace {

using namespace shelltest;

TEST(MainChannel, AndroidChannelTextMustMatchANameExactly) {
  // Matching is case-sensitive and trims nothing, so "taptap" and "TapTap " both end as None.
  const std::pair<const char*, EChannelType> cases[] = {
      {"TapTap", EChannelType::TapTap},   {"GooglePlay", EChannelType::GooglePlay},
      {"DYOffical", EChannelType::DYOffical}, {"Game7723", EChannelType::Game7723},
      {"taptap", EChannelType::None},     {"TapTap ", EChannelType::None},
      {" HYKB", EChannelType::None},      {"AppleStore", EChannelType::None},
      {"None", EChannelType::None},       {"", EChannelType::None}};
  for (const auto& [text, expected] : cases) {
    ShellFixture f;
    f.Configure([](BuildSettings& s) {
      // A configured channel that differs from None shows that an unmatched Android text replaces
      // it instead of falling back to it.
      s.channel = EChannelType::GooglePlay;
      s.isDebug = true;
    });
    // The bridge and the log collector must be in place before AwakeMain, since the channel is
    // asked for and logged while Main awakes.
    FakeAndroidBridge& android = f.UseAndroid();
    android.channel = text;
    LogLines log;
    Main& main = AwakeMain(f);
    EXPECT_EQ(main.channelType, expected) << '"' << text << '"';
    // The suffix here is the enum's number, while startShowVersion keeps the bare version.
    EXPECT_EQ(main.showVersion, f.settings.showVersion + "_" + std::to_string(static_cast<int>(expected)));
    EXPECT_EQ(main.startShowVersion, f.settings.showVersion);
    EXPECT_TRUE(log.Has(std::string("cur channel ") + text));
    ASSERT_FALSE(android.calls.empty());
    EXPECT_EQ(android.calls[0].className, "com.zozaverid.beamora.App");
  }
}

TEST(MainChannel, DesktopKeepsTheConfiguredChannelAndAddsItsInitial) {
  ShellFixture f;
  f.Configure([](BuildSettings& s) { s.channel = EChannelType::TapTap; });
  Main& main = AwakeMain(f);
  EXPECT_EQ(main.channelType, EChannelType::TapTap);
  EXPECT_EQ(main.showVersion, f.settings.showVersion + "_T");
  EXPECT_EQ(main.GetChannel(), "");
  EXPECT_EQ(f.engine->Subsystem<Screen>().targetFrameRate, 30);
  EXPECT_EQ(&Main::Instance(), &main);
  // Awakening moves Main out of the scene it was created in.
  EXPECT_EQ(&main.gameObject().scene(), &f.engine->PersistentScene());
}

TEST(MainUtid, WrittenOnceOnFirstStartAndReadBackAfterwards) {
  ShellFixture f;
  Main& main = AwakeMain(f);
  PrefsStore& prefs = f.engine->Prefs();
  // Awakening alone stores no id; InitUtid does.
  ASSERT_FALSE(prefs.HasKey("userTimeId"));
  main.InitUtid();
  const std::string first = main.utid;
  // 2024-01-05 09:05:03 local (UTC here) in milliseconds, then 1 to 3 digits of the draw.
  EXPECT_EQ(first.rfind("1704445503000", 0), 0u);
  // The millisecond stamp has 13 digits, so one drawn digit gives 14 characters and three give 16.
  EXPECT_GE(first.size(), 14u);
  EXPECT_LE(first.size(), 16u);
  EXPECT_EQ(prefs.GetString("userTimeId"), first);
  // A newly made id would now begin with 1704445508000, and with the field cleared the old value
  // can only come from the store.
  f.engine->Device().Advance(5000);
  main.utid.clear();
  main.InitUtid();
  EXPECT_EQ(main.utid, first);
  EXPECT_EQ(prefs.GetString("userTimeId"), first);
}

TEST(MainUtid, CountsLocalWallTimeNotUtc) {
  ShellFixture f;
  // POSIX zone texts count westwards, so CST-8 lies eight hours ahead of UTC: 1704445503000 +
  // 28800000 = 1704474303000. It is set after the fixture, whose constructor puts TZ back to UTC.
  f.env.Set("TZ", "CST-8");
  Main& main = AwakeMain(f);
  main.InitUtid();
  EXPECT_EQ(main.utid.rfind("1704474303000", 0), 0u) << main.utid;  // eight hours later
}

TEST(MainUtid, ResetAlwaysMakesANewStoredId) {
  ShellFixture f;
  Main& main = AwakeMain(f);
  main.InitUtid();
  const std::string first = main.utid;
  // One millisecond changes the 13-digit front, so the ids differ even if the same digits are
  // drawn.
  f.engine->Device().Advance(1);
  main.ResetUtid();
  const std::string second = main.utid;
  f.engine->Device().Advance(1);
  main.ResetUtid();
  EXPECT_NE(second, first);
  EXPECT_NE(main.utid, second);
  EXPECT_EQ(f.engine->Prefs().GetString("userTimeId"), main.utid);
}

struct StartCase {
  const char* language;
  const char* text;
  const char* button;
};

TEST(MainStart, OfflineShowsTheBoxInTheSystemLanguageStartsNoSdkAndQuitsOnItsButton) {
  const StartCase cases[] = {
      {"Chinese", "网络连接失败,请检查网络后重试!!!", "好的"},
      {"ChineseTraditional", "網路連線失敗，請檢查網路後重試！", "好的"},
      {"English", "Network connection failed. Please check your network and try again.", "OK"}};
  for (const StartCase& c : cases) {
    ShellFixture f;
    f.env.Set("BEAMORA_LANGUAGE", c.language);
    f.Configure([](BuildSettings& s) {
      s.offline = true;
      s.TapTap = true;
    });
    const ShellObjects shell = BuildShellObjects(f.engine->ActiveScene(), f.settings);
    // Attached again after building and before the frame, so that the box raised by the start step
    // lands in f.ui.
    ShellUiHost::Get().Attach(f.ui);
    f.engine->Frame(0.02);
    ASSERT_EQ(f.ui.boxes.size(), 1u) << c.language;
    EXPECT_EQ(f.ui.boxes[0].content, c.text);
    EXPECT_EQ(f.ui.boxes[0].button, c.button);
    // The TapTap switch is on, so it is being offline that keeps the SDK object inactive.
    EXPECT_FALSE(shell.sdkManager.tapSDK->gameObject().activeSelf());
    EXPECT_EQ(f.platform().sleepTimeout, SleepTimeout::NeverSleep);
    EXPECT_FALSE(shell.main.utid.empty());
    EXPECT_FALSE(f.engine->quitPending());
    f.ui.PressButton();
    EXPECT_TRUE(f.engine->quitPending());
    // The button merely marks the quit as pending; carrying it out gives the sleep setting back to
    // the system.
    f.engine->Quit();
    EXPECT_EQ(f.platform().sleepTimeout, SleepTimeout::SystemSetting);
  }
}

TEST(MainStart, OnlineStartsTheSdkManagerAndShowsNoBox) {
  ShellFixture f;
  // Mobile data counts as online, just as a local network would.
  f.platform().SetReachabilityProbe([] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
  f.Configure([](BuildSettings& s) {
    s.TapTap = true;
    s.isDebug = true;
  });
  LogLines log;
  const ShellObjects shell = BuildShellObjects(f.engine->ActiveScene(), f.settings);
  ShellUiHost::Get().Attach(f.ui);
  f.engine->Frame(0.02);
  EXPECT_TRUE(f.ui.boxes.empty());
  EXPECT_TRUE(log.Has("main start"));
  EXPECT_TRUE(log.Has("初始化 sdk manager v2"));
  EXPECT_TRUE(shell.sdkManager.tapSDK->gameObject().activeSelf());
  EXPECT_EQ(shell.sdkManager.tapSDK->clientId, "placeholder");
  EXPECT_EQ(shell.main.zozavEridDataList.size(), 37u);
}

TEST(MainStart, ShellObjectsAreBuiltOnceAndOutliveTheirScene) {
  ShellFixture f;
  Scene& first = f.engine->ActiveScene();
  const ShellObjects shell = BuildShellObjects(first, f.settings);
  const ShellObjects again = BuildShellObjects(first, f.settings);
  EXPECT_EQ(&again.main, &shell.main);
  // The scene handed to the builder goes away, so the objects survive only if they were moved out
  // of it.
  f.engine->UnloadScene(first);
  f.engine->SetActiveScene(f.engine->LoadScene("Next"));
  EXPECT_EQ(&Main::Instance(), &shell.main);
  EXPECT_EQ(&SDKManagerV2::Instance(), &shell.sdkManager);
}

}  // namespace
