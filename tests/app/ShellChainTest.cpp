#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "AppRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "shell/settings/BuildSettings.h"

namespace app_test {
namespace {

using nlohmann::json;

// Sets an environment variable for the runs started in its scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    ::setenv(name, value.c_str(), 1);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (previous) ::setenv(name, previous->c_str(), 1);
    else ::unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> previous;
};

class ShellChainTest : public ::testing::Test {
 protected:
  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

// The scenario starts once the chain logo → launcher → game has run: the shell's Main is there.
TEST_F(ShellChainTest, FirstDumpHasTheChannelAndAUtidKeptAcrossRuns) {
  const AppResult first = runner.RunScenario(data, "dump\n");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.Dumps().size(), 1u) << first.out;
  const json dump = first.Dumps()[0];
  EXPECT_EQ(dump.at("channel"), "TapTap");
  ASSERT_TRUE(dump.at("utid").is_string());
  const std::string utid = dump.at("utid");
  EXPECT_GE(utid.size(), 14u) << "milliseconds and a random number";

  const AppResult second = runner.RunScenario(data, "wait 1\ndump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.Dumps().size(), 1u) << second.out;
  EXPECT_EQ(second.Dumps()[0].at("utid"), utid);
}

TEST_F(ShellChainTest, OfflineStartShowsTheBoxOverTheGameAndItsButtonQuits) {
  struct Case {
    const char* language;
    const char* text;
    const char* button;
  };
  const Case cases[] = {
      {"Chinese", "网络连接失败,请检查网络后重试!!!", "好的"},
      {"English", "Network connection failed. Please check your network and try again.", "OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const ScopedEnv language("BEAMORA_LANGUAGE", c.language);
    const fs::path dataDir = data / c.language;
    const AppResult run = runner.RunScenario(dataDir, "dump\nclick okButton\nwait 1\ndump\n", {"--offline"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("quit requested"), std::string::npos) << run.err;
    const std::vector<json> dumps = run.Dumps();
    ASSERT_EQ(dumps.size(), 1u) << "the run ends with the click\n" << run.out;
    const json& dump = dumps[0];
    EXPECT_EQ(dump.at("level"), 1) << "the game is loaded behind the box";
    EXPECT_EQ(dump.at("messageBox"), json({{"text", c.text}, {"buttons", {c.button}}}));
    // Quitting saved the store: the user time id of the run is in it.
    const auto prefs = PrefsStore::OpenInFolder(dataDir);
    EXPECT_EQ(prefs->GetString("userTimeId"), dump.at("utid").get<std::string>());
  }
}

// The settings panel reaches the shell in the real app: the legal pages and the gift-code panel.
TEST_F(ShellChainTest, SettingsOpensTheLegalPagesAndTheGiftCodePanel) {
  const AppResult run = runner.RunScenario(data,
                                           "click setBtn\nwait 0.5\n"
                                           "click ysBtn\nclick yhBtn\ndump\n"
                                           "click giftCodeBtn\nwait 0.5\n"
                                           "click GiftCodeUI/Root/Panel/backBtn\nwait 0.5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Dumps().size(), 1u) << run.out;
  const BuildSettings settings = BuildSettings::Load(BEAMORA_ASSET_DIR);
  EXPECT_EQ(run.Dumps()[0].at("openedUrls"), json({settings.privacyUrl, settings.userAgreementUrl}));
}

// A chain that never reaches the game ends the run with an error instead of waiting for ever.
TEST_F(ShellChainTest, ScenarioGivesUpWhenTheGameSceneNeverStarts) {
  const ScopedEnv lostLogo("BEAMORA_LOGO_NEXT_SCENE", "Nowhere");
  const AppResult run = runner.RunScenario(data, "dump\n");
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(run.Dumps().empty());
  EXPECT_NE(run.err.find("the game scene did not start within 120 s"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace app_test
