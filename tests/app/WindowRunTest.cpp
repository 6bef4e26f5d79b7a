#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"
#include "engine/prefs/PrefsStore.h"

namespace app_test {
namespace {

std::optional<RgbaImage> Shot(const fs::path& folder, const std::string& name) {
  return LoadPng((folder / (name + ".png")).string());
}

std::string TakeShot(const fs::path& folder, const std::string& name) {
  return "screenshot " + (folder / (name + ".png")).string() + "\n";
}

// The game in the real window (under a virtual display) after a few seconds: board, beams and
// main screen are drawn, and the dump agrees that beams are flying.
TEST(WindowRunTest, TheGameIsDrawnWithBoardBeamsAndMainScreen) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  SeedStore(data, {{"topSlotInfo", "7,101,2|13,102,2|"}});
  const fs::path shots = ShotFolder("window");
  std::string output;
  ASSERT_EQ(RunInWindow(runner, data, "wait 3\n" + TakeShot(shots, "board") + "dump\n", "", output), 0) << output;
  const std::optional<RgbaImage> board = Shot(shots, "board");
  ASSERT_TRUE(board);
  EXPECT_GT(ColourCount(*board), 200u) << "a blank or one-colour frame";
  const size_t start = output.rfind("{\"gold\"");
  ASSERT_NE(start, std::string::npos) << output;
  const nlohmann::json dump = nlohmann::json::parse(output.substr(start, output.find('\n', start) - start), nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << output;
  EXPECT_GT(dump.at("beams").get<int>(), 0);
}

// A stop signal to the game in its window quits it the way closing the window does, and the
// save set reaches the file.
TEST(WindowRunTest, StopSignalsQuitAndSave) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path script = runner.WriteScript("long.txt", "dump\nwait 1000000\n");
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    const fs::path data = runner.folder() / signal;
    const fs::path out = runner.folder() / (std::string(signal) + ".out");
    const fs::path log = runner.folder() / (std::string(signal) + ".err");
    const std::string game = std::string(BEAMORA_EXE) + " --data-dir " + data.string() + " --script " +
                             script.string() + " >" + out.string() + " 2>" + log.string();
    // The signal goes once the game runs the scenario, past the handlers SDL binds at start.
    const std::string body = game + " & pid=$!; for i in $(seq 300); do grep -q gold " + out.string() +
                             " && break; sleep 0.1; done; kill -" + signal + " $pid; wait $pid";
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -f " +
                                (runner.folder() / "Xauthority").string() +
                                " -s '-screen 0 1280x1024x24' sh -c '" + body + "'";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    EXPECT_EQ(status, 0) << signal << "\n" << text.str();
    EXPECT_NE(text.str().find("stopped by SIG" + std::string(signal)), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("application quit"), std::string::npos) << text.str();
    EXPECT_TRUE(PrefsStore::OpenInFolder(data)->HasKey("topSlotInfo")) << signal;
  }
}

// A fly tip and a message box each change what the player sees over the main screen.
TEST(WindowRunTest, AFlyTipAndAMessageBoxAreDrawn) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path shots = ShotFolder("window-dialogs");
  const fs::path data = runner.folder() / "data";
  SeedStore(data, {{"goldCount", "0"}});
  std::string output;
  const std::string tipScript = "wait 1\n" + TakeShot(shots, "before") + "click newPropBtn\nwait 0.4\n" +
                                TakeShot(shots, "flyTip") + "dump\n";
  ASSERT_EQ(RunInWindow(runner, data, tipScript, "", output), 0) << output;
  EXPECT_NE(output.find("金币数量不足"), std::string::npos) << output;

  // Offline, the start-up box stays over the game until its button is pressed.
  ASSERT_EQ(RunInWindow(runner, data, "wait 1\n" + TakeShot(shots, "messageBox") + "dump\n", "--offline", output), 0)
      << output;
  EXPECT_NE(output.find("\"messageBox\":{\"text\""), std::string::npos) << output;

  const std::optional<RgbaImage> before = Shot(shots, "before"), tip = Shot(shots, "flyTip"),
                                 box = Shot(shots, "messageBox");
  ASSERT_TRUE(before && tip && box);
  EXPECT_GT(DifferentShare(*tip, *before), 0.005) << "the fly tip is not drawn";
  EXPECT_GT(DifferentShare(*box, *before), 0.05) << "the message box is not drawn";
}

}  // namespace
}  // namespace app_test
