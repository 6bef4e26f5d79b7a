/*
 * Runs the real executable with good and bad command lines and judges it from outside: by exit
 * status, by stdout and stderr, and in the signal test also by the store left behind. Each test
 * builds its own AppRunner, so its scripts and data folders live in that runner's temporary folder
 * and vanish with it. Most tests use the blocking Run; the signal test must act while the child is
 * alive, so it goes through Start, a wait for output, a signal and then Finish. Refused usage ends
 * with status 2, a normal end with 0.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "AppRunner.h"
#include "engine/prefs/PrefsStore.h"

namespace app_test {
namespace {

TEST(CommandLineTest, HelpExplainsEveryFlagAndTheScenarioCommands) {
  AppRunner runner;
  const AppResult help = runner.Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* flag :
       {"--headless", "--script", "--data-dir", "--seed", "--assets", "--debug", "--clock-offset", "--help"}) {
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  }
  // These are literal pieces of the help text matched as substrings, so rewording the help, even
  // "1/30 s", fails here.
  for (const char* command : {"wait SECONDS", "whole frames of 1/30 s", "clock +MS", "dump", "focus-lost",
                              "drag FROM TO", "type TEXT"}) {
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
  }
}

TEST(CommandLineTest, WrongUsageIsRefusedWithStatus2) {
  AppRunner runner;
  const std::vector<std::vector<std::string>> wrong{{"--no-such-flag"},
                                                   {"--seed", "many"},
                                                   {"--seed", "-1"},
                                                   {"--clock-offset", "-5"},
                                                   {"--clock-offset", "soon"},
                                                   {"--script", (runner.folder() / "missing.txt").string()},
                                                   {"stray-argument"}};
  for (const std::vector<std::string>& args : wrong) {
    const AppResult run = runner.Run(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_FALSE(run.err.empty()) << args[0];
  }
}

// A refused number says what is wanted, in words and a sane range; a game time beyond it is
// refused rather than played as nothing.
TEST(CommandLineTest, RefusedNumbersNameTheRangeWanted) {
  AppRunner runner;
  const std::string quit = runner.WriteScript("quit.txt", "quit\n").string();  // should a game start after all
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  // Each `said` is only a part of stderr. The refused value is expected as it was typed: 1e14
  // stays 1e14, and 99999999999999999999, too big for a 64-bit integer, comes back digit for
  // digit. The upper offset is ten years of 365 days: 3650 x 86,400,000 ms = 315,360,000,000.
  const std::vector<Case> cases{
      {{"sim", "--players", "0"}, "--players: players must be a whole number, at least 1 (not 0)"},
      {{"sim", "--players", "2", "--jobs", "-1"}, "--jobs: jobs must be a whole number, at least 1 (not -1)"},
      {{"sim", "--hours", "0"}, "--hours: the game time must be more than 0 and at most 1000 hours (not 0)"},
      {{"sim", "--hours", "1e14"}, "at most 1000 hours (not 1e14)"},
      {{"--headless", "--script", quit, "--clock-offset", "-5"},
       "--clock-offset: the offset must be a whole number of milliseconds from 0 to 315360000000 (ten years), "
       "not -5"},
      {{"--headless", "--script", quit, "--clock-offset", "99999999999999999999"},
       "from 0 to 315360000000 (ten years), not 99999999999999999999"},
  };
  for (const Case& c : cases) {
    const AppResult run = runner.Run(c.args);
    EXPECT_EQ(run.status, 2) << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("17976931348623157"), std::string::npos) << run.err;  // the largest double
  }
}

TEST(CommandLineTest, WithoutDisplayTheWindowRunFallsBackToHeadless) {
  // The child inherits an environment in which no display can be reached.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // With DISPLAY unset, the x11 driver has no server to reach; left free, SDL could pick another
  // driver. The last argument replaces a value already set. The change holds for the whole test
  // process, so children started later inherit it too.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  AppRunner runner;
  const fs::path script = runner.WriteScript("dump.txt", "dump\n");
  // No --headless here: the run has to try the window first and then fall back by itself.
  const AppResult run = runner.Run({"--data-dir", (runner.folder() / "data").string(), "--script", script.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("window cannot open here"), std::string::npos) << run.err;
  EXPECT_EQ(run.Dumps().size(), 1u);
}

// A stop signal quits a headless run, free-running or playing a scenario, the way a quit does.
TEST(CommandLineTest, HeadlessRunsStopCleanlyOnSignals) {
  AppRunner runner;
  // The dump supplies the "gold" text that shows the game is up, and the long wait keeps the
  // scenario from ending by itself before the signal arrives.
  const fs::path script = runner.WriteScript("long.txt", "dump\nwait 1000000\n");
  struct Mode {
    const char* name;
    std::vector<std::string> args;
    bool readyOnOut;    ///< the run shows it is ready on stdout, else on stderr
    const char* ready;  ///< a signal before that would meet the default handler
  };
  const Mode modes[] = {{"free", {}, false, "running headless"},
                        {"scenario", {"--script", script.string()}, true, "\"gold\""}};
  for (const Mode& mode : modes) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
      // Mode and signal number together, such as "free15" for SIGTERM on Linux, keep the output
      // and the data folder of each of the six runs apart.
      const std::string tag = mode.name + std::to_string(signal);
      const fs::path data = runner.folder() / tag;
      std::vector<std::string> args{"--headless", "--data-dir", data.string()};
      args.insert(args.end(), mode.args.begin(), mode.args.end());
      const pid_t pid = runner.Start(args, tag);
      ASSERT_GT(pid, 0);
      const bool running =
          mode.readyOnOut ? runner.WaitForOut(pid, tag, mode.ready) : runner.WaitForErr(pid, tag, mode.ready);
      // A run that never showed it was ready is killed outright, so that Finish does not wait for
      // it without end. The assertion on `running` comes only after Finish, when the child is
      // collected and its stderr can be shown.
      if (running) EXPECT_EQ(kill(pid, signal), 0);
      else kill(pid, SIGKILL);
      const AppResult run = runner.Finish(pid, tag);
      ASSERT_TRUE(running) << tag << "\n" << run.err;
      EXPECT_EQ(run.status, 0) << tag << "\n" << run.err;
      EXPECT_NE(run.err.find("progress saved"), std::string::npos) << tag << "\n" << run.err;
      EXPECT_NE(run.err.find("application quit"), std::string::npos) << tag << "\n" << run.err;
      if (!mode.readyOnOut) continue;
      // The game scene ran: the save set on quit stores the rows even when they are empty.
      std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(data);
      EXPECT_TRUE(store->HasKey("goldCount")) << tag;
      EXPECT_TRUE(store->HasKey("topSlotInfo")) << tag;
      EXPECT_TRUE(store->HasKey("bottomSlotInfo")) << tag;
    }
  }
}

}  // namespace
}  // namespace app_test

namespace {

TEST(CommandLineTest, SimSubcommandPlaysAShortRunAsJson) {
  app_test::AppRunner runner;
  // 0.05 hours is 180 seconds of game time.
  const app_test::AppResult run = runner.Run({"sim", "--hours", "0.05", "--seed", "3", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The match fixes the key order and the lack of spaces as well as the values: level 1 comes
  // first, is reached at 0, and its goldPerSecond is a string.
  EXPECT_NE(run.out.find("\"levels\":[{\"level\":1,\"reachedAt\":0,\"goldPerSecond\":\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"peakBeams\""), std::string::npos) << run.out;
}

}  // namespace
