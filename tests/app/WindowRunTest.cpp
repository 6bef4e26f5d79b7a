#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AppRunner.h"

namespace fs = std::filesystem;

namespace {

using app_test::AppRunner;

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// A scenario in the real window (under a virtual display): the game draws and the driver's
// screenshot writes what the player sees.
TEST(WindowRunTest, ScenarioInTheWindowSavesAScreenshot) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path shot = runner.folder() / "board.png";
  const fs::path script = runner.WriteScript("shot.txt", "wait 2\nscreenshot " + shot.string() + "\ndump\n");
  // SDL's display libraries keep a little memory to the end, which the leak check would count.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(BEAMORA_EXE) +
                              " --data-dir " + (runner.folder() / "data").string() + " --script " +
                              script.string() + " > " + (runner.folder() / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(runner.folder() / "out.txt").rdbuf();
  ASSERT_TRUE(fs::exists(shot));
  // A drawn board compresses far less than an empty frame.
  EXPECT_GT(fs::file_size(shot), 20'000u);
}

}  // namespace
