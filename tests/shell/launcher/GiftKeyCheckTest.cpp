/*
 * Checks an activity key from the call on the launcher manager to the success callback. Check sets
 * the service's answer, starts the request and runs frames until no request is active, then tells
 * whether the callback ran. The form carries a timestamp, the key, the device and a token over the
 * first two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/http/LoopbackService.h"
#include "shell/giftcode/GiftKey.h"
#include "shell/launcher/LauncherTestSupport.h"

namespace {

using launcher_test::LauncherFixture;

BuildSettings KeySettings(const std::string& base) {
  BuildSettings settings;
  settings.activityKeyUrl = base;
  settings.keyTag = "tg1";
  settings.editorDeviceId = "editor-device";
  return settings;
}

class GiftKeyCheckTest : public ::testing::Test {
 protected:
  /// Checks `key` against a service answering `body`; true when the success callback ran.
  bool Check(const std::string& body, const std::string& key, bool havePermission) {
    service.Answer(std::string(GiftKey::path), 200, body);
    bool accepted = false;
    // The callback writes to a local variable, so Check waits for the request to finish before it
    // returns.
    launcher.manager->UseActivityKey(key, havePermission, [&] { accepted = true; });
    HttpSystem& http = launcher.engine.Subsystem<HttpSystem>();
    EXPECT_TRUE(PumpFrames(launcher.engine, [&] { return http.activeCount() == 0; }));
    return accepted;
  }

  LoopbackService service;
  LauncherFixture launcher{KeySettings(service.Url())};
};

TEST_F(GiftKeyCheckTest, SendsTheTokenedFormAndRunsTheCallbackOnCode100) {
  // The key is trimmed before it is signed and sent. The timestamp is the clock's 1700000000
  // seconds less eight hours, 28800 seconds, which gives 1699971200.
  EXPECT_TRUE(Check(R"({"code":"100","msg":"ok"})", "  KEY-2024 ", false));
  const auto received = service.Received();
  ASSERT_EQ(received.size(), 1u);
  // Token: MD5 of "#tg1" + "1699971200" + "|KEY-2024$", worked out independently; the device is
  // the millisecond id of a device without storage permission.
  EXPECT_EQ(received[0].body, "ac=checkkey&ts=1699971200&key=KEY-2024&gid=&secure=&device=" +
                                  std::to_string(shell_test::startMs) +
                                  "&token=c733b72558c9e2809b0cd7369ba85dc7");
}

TEST_F(GiftKeyCheckTest, OtherCodesEndSilently) {
  shell_test::RecordingShellUi ui(launcher.engine);
  EXPECT_FALSE(Check(R"({"code":"108","msg":"used"})", "KEY-2024", false));
  EXPECT_FALSE(Check("<html>", "KEY-2024", false));
  // The code says 100, but the number in msg is out of range for a double, so the answer as a
  // whole is not accepted.
  EXPECT_FALSE(Check(R"({"code":"100","msg":7e777})", "KEY-2024", false));
  EXPECT_TRUE(ui.flyTips.empty());
}

TEST_F(GiftKeyCheckTest, DevelopmentRunsSendTheTestDevice) {
  // In a development run the device comes from the settings even with storage permission, so no id
  // file is written. The bare number 100 counts as the text "100".
  launcher.platform.isEditor = true;
  EXPECT_TRUE(Check(R"({"code":100})", "KEY-2024", true));
  EXPECT_NE(service.Received()[0].body.find("&device=editor-device&"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(launcher.IdFile()));
}

}  // namespace
