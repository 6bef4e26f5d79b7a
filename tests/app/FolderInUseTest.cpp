#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"
#include "engine/prefs/disk/DataFolderLock.h"

namespace app_test {
namespace {

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadFile(entry.path());
  return files;
}

class FolderInUseTest : public ::testing::Test {
 protected:
  FolderInUseTest() { SeedStore(data, {{"goldCount", "500"}, {"levelId", 2}}); }

  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

// As a second game would find it: a running game holds the folder. Nothing in it changes, and
// the start says why it ends.
TEST_F(FolderInUseTest, ASecondStartOnAHeldFolderChangesNothingAndEndsWithStatus4) {
  const DataFolderLock held(data);
  const auto before = Contents(data);
  const AppResult second = runner.RunScenario(data, "click newPropBtn\nwait 2\nquit\n");
  EXPECT_EQ(second.status, 4) << second.err;
  EXPECT_NE(second.err.find("another Beamora is using " + data.string()), std::string::npos) << second.err;
  EXPECT_TRUE(second.Dumps().empty());
  EXPECT_EQ(Contents(data), before);
}

TEST_F(FolderInUseTest, TheNextStartAfterTheHolderPlaysAsUsual) {
  { const DataFolderLock held(data); }
  const AppResult run = runner.RunScenario(data, "dump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Dumps().size(), 1u);
  EXPECT_EQ(run.Dumps()[0].at("level"), 2);
}

struct BoxLanguage {
  const char* saved;  ///< the language the other game saved; "" none (the desktop's, Chinese here)
  const char* opening;
};

// In the window the player reads it in a message box, in the language they chose, and the box
// closes the run.
TEST_F(FolderInUseTest, TheWindowShowsAMessageBoxInThePlayersLanguage) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shots = ShotFolder("folder-in-use");
  const BoxLanguage languages[] = {
      {"", "另一个 Beamora 正在使用"}, {"English", "Another Beamora is using"}, {"ChineseTraditional", "另一個 Beamora 正在使用"}};
  for (const BoxLanguage& language : languages) {
    SCOPED_TRACE(language.saved);
    if (*language.saved) SeedStore(data, {{"systemLanguage", std::string(language.saved)}});
    const DataFolderLock held(data);
    const auto before = Contents(data);
    const std::string shot = (shots / (std::string(*language.saved ? language.saved : "Chinese") + ".png")).string();
    std::string output;
    const int status = RunInWindow(runner, data, "wait 0.5\ntexts\nscreenshot " + shot + "\nclick OkBtn\nwait 1\n", "",
                                   output);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 4) << output;
    EXPECT_NE(output.find(std::string(language.opening) + " " + data.string()), std::string::npos) << output;
    EXPECT_NE(output.find("\"overflows\":false"), std::string::npos) << output;
    EXPECT_EQ(output.find("\"overflows\":true"), std::string::npos) << output;
    EXPECT_NE(output.find("another Beamora is using"), std::string::npos) << "and on standard error: " << output;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(Contents(data), before);
  }
}

}  // namespace
}  // namespace app_test
