/*
 * Runs the game headless on a scratch disk that turns read-only after seeding, stops it with
 * SIGTERM and checks that its error output admits the loss.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "AppRunner.h"
#include "PlayState.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace app_test {
namespace {

// A stop says "progress saved" only when the disk has it all; otherwise it says what is lost.
TEST(SaveTruthTest, AStopOnADiskThatTakesNothingSaysTheProgressIsNotSaved) {
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  fs::create_directories(data);
  const prefs_test::ScratchMount disk(data);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  // Seeding must come before MakeReadOnly, while the disk still takes writes.
  SeedStore(data, {{"goldCount", "500"}});
  ASSERT_TRUE(disk.MakeReadOnly());

  const pid_t pid = runner.Start({"--headless", "--data-dir", data.string()}, "stopped");
  // The signal waits for this line, so that it reaches a running game and not one still starting.
  ASSERT_TRUE(runner.WaitForErr(pid, "stopped", "running headless"));
  ::kill(pid, SIGTERM);
  const AppResult run = runner.Finish(pid, "stopped");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("stopped by SIGTERM; progress not saved"), std::string::npos) << run.err;
  // "progress not saved" does not contain "progress saved", so this check and the one above can
  // both hold.
  EXPECT_EQ(run.err.find("progress saved"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("could not be saved to " + (data / "prefs.sqlite").string() + " and are lost: "),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace app_test
