#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "AppRunner.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/BigNumber.h"

namespace app_test {
namespace {

using nlohmann::json;

// The game's text form of an amount, as a dump shows it.
std::string Shown(const std::string& amount) {
  BigNumber value;
  BigNumber::TryParse(amount, value);
  return value.ToText();
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class GameStateTest : public ::testing::Test {
 protected:
  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

TEST_F(GameStateTest, DumpShowsTheGameStateOfAFreshInstall) {
  const AppResult run = runner.RunScenario(data, "dump\nwait 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  const json& dump = dumps[0];

  EXPECT_EQ(dump.at("gold"), Shown("10"));
  EXPECT_EQ(dump.at("level"), 1);
  EXPECT_EQ(dump.at("isFinal"), false);
  EXPECT_EQ(dump.at("showFlyText"), false);
  EXPECT_EQ(dump.at("pianoSoundEffect"), false);
  for (const char* key : {"baseIncome", "moveSpeed", "createSpeed", "newProp", "newLight"}) {
    EXPECT_EQ(dump.at("levels").at(key), 1) << key;
  }
  for (const char* key : {"newPropCost", "incomeUpCost", "moveSpeedUpCost", "createSpeedUpCost", "newLightCost",
                          "nextLevelUnLockCost"}) {
    EXPECT_TRUE(dump.at("prices").at(key).is_string()) << key;
  }

  EXPECT_TRUE(dump.at("openedUrls").is_array());
  EXPECT_TRUE(dump.at("toasts").is_array());
  EXPECT_TRUE(dump.at("messageBox").is_null()) << "no box is shown at the start of a game";

  ASSERT_FALSE(dump.at("missions").empty());
  for (const json& mission : dump.at("missions")) {
    EXPECT_TRUE(mission.at("type").is_string());
    EXPECT_TRUE(mission.at("state") == "Normal" || mission.at("state") == "Reward") << mission;
    EXPECT_EQ(mission.at("curLevel"), 1);
    EXPECT_EQ(mission.at("rewardLevel"), 0);
    EXPECT_EQ(mission.at("curValue"), Shown("0"));
    EXPECT_TRUE(mission.at("targetValue").is_string());
  }
  ASSERT_FALSE(dump.at("bots").empty());
  for (const json& bot : dump.at("bots")) {
    EXPECT_TRUE(bot.at("id").is_number_integer());
    EXPECT_TRUE(bot.at("type").is_string());
    EXPECT_EQ(bot.at("state"), "Empty");
    EXPECT_EQ(bot.at("inUseCDEndTime"), 0);
    EXPECT_EQ(bot.at("cdEndTime"), 0);
  }

  // Sounds and fly tips are those since the previous dump: the start-up music only once.
  EXPECT_TRUE(dump.at("flyTips").is_array());
  EXPECT_EQ(dump.at("sounds"), json::array({"BGM"}));
  EXPECT_EQ(dumps[1].at("sounds"), json::array());
}

// Values a player could have reached, written into the store before the game starts. Bot 1
// runs for an hour yet; bot 2's effect ends a few seconds into the run, so the run itself
// changes saved state.
void SeedProgress(const fs::path& data, int64_t now) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(data);
  store->SetString("goldCount", "1.50K");
  store->SetInt("levelId", 2);
  store->SetInt("baseIncome", 3);
  store->SetInt("moveSpeed", 2);
  store->SetInt("newLight", 2);
  store->SetInt("flyText", 1);
  store->SetString("mvGoldCount", "250");
  store->SetInt("botsState1", 1);
  store->SetString("botsiucd1", std::to_string(now + 3'600'000));
  store->SetString("botscd1", std::to_string(now + 7'200'000));
  store->SetInt("botsState2", 1);
  // The device clock of a scenario moves with game time, and the opening scenes take some.
  store->SetString("botsiucd2", std::to_string(now + 8'000));
  store->SetString("botscd2", std::to_string(now + 7'200'000));
}

const json& Bot(const json& dump, int id) {
  for (const json& bot : dump.at("bots")) {
    if (bot.at("id") == id) return bot;
  }
  static const json none;
  ADD_FAILURE() << "no bot " << id << " in " << dump;
  return none;
}

// A dump without what a restart does not keep: the feedback lists and the beams in flight.
json Kept(const json& dump) {
  json kept = dump;
  kept.erase("sounds");
  kept.erase("flyTips");
  kept.erase("beams");
  return kept;
}

// What a restart must show of a dump taken before quitting: the kept state, with the amounts as
// they read back from their saved text form (reading the text loses a little, by design).
json Reloaded(const json& dump) {
  json kept = Kept(dump);
  kept["gold"] = Shown(kept.at("gold").get<std::string>());
  for (json& mission : kept.at("missions")) mission["curValue"] = Shown(mission.at("curValue").get<std::string>());
  return kept;
}

TEST_F(GameStateTest, QuitAndRestartWithTheSameDataDirKeepsTheProgress) {
  SeedProgress(data, NowMs());
  const AppResult first = runner.RunScenario(data, "dump\nwait 10\npause\ndump\nquit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<json> firstDumps = first.Dumps();
  ASSERT_EQ(firstDumps.size(), 2u) << first.out;
  const json& start = firstDumps[0];
  EXPECT_EQ(start.at("gold"), Shown("1.50K"));
  EXPECT_EQ(start.at("level"), 2);
  EXPECT_EQ(start.at("showFlyText"), true);
  EXPECT_EQ(start.at("levels").at("baseIncome"), 3);
  EXPECT_EQ(start.at("levels").at("newLight"), 2);
  EXPECT_EQ(start.at("lights"), 2) << "one light source per light level";
  EXPECT_EQ(Bot(start, 1).value("state", ""), "InUse");
  EXPECT_EQ(Bot(start, 2).value("state", ""), "InUse");
  const auto gold = std::find_if(start.at("missions").begin(), start.at("missions").end(),
                                 [](const json& m) { return m.at("type") == "GoldCount"; });
  ASSERT_NE(gold, start.at("missions").end());
  EXPECT_EQ(gold->at("curValue"), Shown("250"));

  const AppResult second = runner.RunScenario(data, "dump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.Dumps().size(), 1u) << second.out;
  EXPECT_EQ(Bot(firstDumps[1], 2).value("state", ""), "CD") << "the effect ends during the run";
  EXPECT_EQ(Kept(second.Dumps()[0]), Reloaded(firstDumps[1]));
}

TEST_F(GameStateTest, ScenarioThatEndsWithoutQuitStillSavesOnTheWayOut) {
  SeedProgress(data, NowMs());
  const AppResult first = runner.RunScenario(data, "wait 2\ndump\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const AppResult second = runner.RunScenario(data, "dump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Kept(second.Dumps().at(0)), Reloaded(first.Dumps().at(0)));
  EXPECT_TRUE(fs::exists(data / PrefsStore::fileName));
}

// A copy of the shipped assets that a test may damage.
fs::path CopyAssets(const fs::path& folder) {
  const fs::path copy = folder / "assets";
  fs::copy(BEAMORA_ASSET_DIR, copy, fs::copy_options::recursive);
  return copy;
}

TEST_F(GameStateTest, BrokenTableOrSettingsRefuseToStartNamingTheFile) {
  struct Damage {
    std::string name;
    std::string text;  ///< new content of the file; empty: the file is removed
    std::string file = "data/LevelDB.json";
    std::string field = {};  ///< named in the message too, when given
  };
  const std::vector<Damage> damages{
      {"not JSON", "{\"SheetName\": \"LevelDB\", \"dataArray\": [ {\"id\": 1,"},
      {"wrong cell type", "{\"SheetName\": \"LevelDB\", \"WorksheetName\": \"LevelDB\", "
                          "\"dataArray\": [{\"id\": \"one\"}]}"},
      {"missing file", ""},
      {"number beyond any double", "{\"SheetName\": \"LevelDB\", \"dataArray\": [{\"id\": 1, \"baseincome\": 7e777}]}",
       "data/LevelDB.json", "dataArray[0].baseincome"},
      {"setting beyond any double", "{\"offline\": true, \"logoDurTime\": 7e777}", "settings/BuildSettings.json",
       "logoDurTime"},
      {"setting beyond its field", "{\"curVersion\": 40000000000}", "settings/BuildSettings.json", "curVersion"},
  };
  for (const Damage& damage : damages) {
    TempFolder folder;
    const fs::path assets = CopyAssets(folder.path);
    const fs::path table = assets / damage.file;
    if (damage.text.empty()) fs::remove(table);
    else std::ofstream(table, std::ios::binary | std::ios::trunc) << damage.text;

    const fs::path store = folder.path / "data";
    const AppResult run = runner.RunScenario(store, "dump\n", {"--assets", assets.string()});
    EXPECT_EQ(run.status, 2) << damage.name << "\n" << run.err;
    EXPECT_NE(run.err.find(damage.file), std::string::npos) << damage.name << "\n" << run.err;
    EXPECT_NE(run.err.find(damage.field), std::string::npos) << damage.name << "\n" << run.err;
    EXPECT_TRUE(run.Dumps().empty()) << damage.name;
    EXPECT_FALSE(fs::exists(store)) << "the game must not start on broken data: " << damage.name;
  }
}

}  // namespace
}  // namespace app_test
