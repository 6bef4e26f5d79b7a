/*
 * Starts the game on a store with one damaged value at a time and checks what it falls back to.
 * Each case is saved on top of a few valid values. The launch must read the valid ones normally,
 * replace the damaged one in memory, log exactly one warning and change no stored key beyond those
 * the case lists. The fixture's tables supply a two-stage gold mission and bot 4 for the cases to
 * damage.
 */
#include "ProgressFixture.h"

namespace progress_test {
namespace {

// Saved values the game never writes, as another program or a damaged store could leave them.
// The game starts, uses a safe value, names the key in one log line and leaves the keys as
// they were unless settling a bot changes its state.
struct ForeignCase {
  const char* name;
  StoreContents saved;
  std::string key;  // the key the log line names
  // A plain function pointer is enough because the lambdas passed in below capture nothing.
  void (*check)(const DataManagerBeamora&);
  // Laid over the contents saved before the launch to form the expected store. An empty list means
  // the damaged value itself stays stored.
  StoreContents rewritten;  // keys the launch itself writes
  friend void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }
};

class ForeignSavedDataTest : public ProgressTest, public ::testing::WithParamInterface<ForeignCase> {
 protected:
  ForeignSavedDataTest() {
    missions.dataList = {StageRow(MissionType::GoldCount, 1, "100", "50"),
                         StageRow(MissionType::GoldCount, 2, "1K", "500")};
    bots.dataList = {BotRow(4, BotsType::MoveSpeed, 1, 60, 300)};
  }

  void Save(const StoreContents& contents) {
    for (const auto& [key, value] : contents) {
      // The type held by the value picks the setter, so a number is never stored as text or the
      // reverse.
      if (const int* number = std::get_if<int>(&value)) Prefs().SetInt(key, *number);
      if (const std::string* text = std::get_if<std::string>(&value)) Prefs().SetString(key, *text);
    }
  }
};

TEST_P(ForeignSavedDataTest, TheGameStartsWithASafeValueAndNamesTheKey) {
  const ForeignCase& c = GetParam();
  const StoreContents others{{"goldCount", "2K"}, {"newProp", 3}, {"flyText", 1}, {"mvGoldCount", "20"}};
  Save(others);
  // Saved second so that the case wins where both name a key, as with goldCount "lots" over "2K".
  Save(c.saved);
  StoreContents expected = store->Contents();
  // For the unreadable cooldown end this adds three keys, among them botsiucd4, which the case did
  // not save: the end counts as passed and the bot is settled to Empty.
  for (const auto& [key, value] : c.rewritten) expected[key] = value;

  const DataManagerBeamora& data = Launch();
  ASSERT_TRUE(data.playerDataInit);
  c.check(data);
  const std::vector<std::string> warnings = Warnings();
  // Exactly one warning also means the valid values were accepted silently. Stopping here on
  // failure keeps the index 0 below in range.
  ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings.back());
  EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
  EXPECT_EQ(store->Contents(), expected);
  // One damaged key must not spoil its neighbours: the valid 3 and the switch are still loaded.
  EXPECT_EQ(data.playerData->level_newProp, 3);
  EXPECT_TRUE(data.playerData->showFlyText);
}

// Lies 100 s after the fixture's start time, so a cooldown with this end is still running at
// launch. With an unreadable use end, which counts as passed, the bot therefore lands in CD and
// not in Empty.
const std::string notYet = std::to_string(ProgressTest::startMs + 100'000);

INSTANTIATE_TEST_SUITE_P(
    Values, ForeignSavedDataTest,
    ::testing::Values(
        ForeignCase{"UnreadableGold", {{"goldCount", "lots"}}, "goldCount",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.playerData->goldCount.ToText(), "0.00"); }, {}},
        ForeignCase{"LevelWithoutRow", {{"levelId", 42}}, "levelId",
                    [](const DataManagerBeamora& d) {
                      // An id without a row falls back to level 1 as a whole: the id, the row and
                      // the income derived from it must agree.
                      EXPECT_EQ(d.playerData->curLevelId, 1);
                      EXPECT_EQ(d.playerData->curLevelDBData->id, 1);
                      EXPECT_EQ(d.playerData->baseIncome.ToText(), "1.00");
                    },
                    {}},
        ForeignCase{"NegativeLevel", {{"levelId", -3}}, "levelId",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.playerData->curLevelId, 1); }, {}},
        ForeignCase{"UpgradeLevelBelowOne", {{"newLight", -2}}, "newLight",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.playerData->level_lightCount, 1); }, {}},
        ForeignCase{"UpgradeLevelFarTooHigh", {{"baseIncome", 2'000'000'000}}, "baseIncome",
                    [](const DataManagerBeamora& d) {
                      // A level far too high goes back to 1 rather than to some highest level, so
                      // income is the base 1.00.
                      EXPECT_EQ(d.playerData->level_income, 1);
                      EXPECT_EQ(d.playerData->baseIncome.ToText(), "1.00");
                    },
                    {}},
        ForeignCase{"BotStateOutOfRange", {{"botsState4", 7}}, "botsState4",
                    [](const DataManagerBeamora& d) {
                      // The states used here are 0 to 2. The 7 is read as Empty, and as no
                      // settling follows, it stays in the store.
                      EXPECT_EQ(d.botsDataList[0].botsState, BotsState::Empty);
                      EXPECT_FLOAT_EQ(d.botsEffectValue.moveSpeed, 0);
                    },
                    {}},
        ForeignCase{"EffectEndNotANumber",
                    {{"botsState4", 1}, {"botsiucd4", "tomorrow"}, {"botscd4", notYet}},
                    "botsiucd4",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.botsDataList[0].botsState, BotsState::CD); },
                    {{"botsState4", 2}, {"botsiucd4", "0"}}},
        ForeignCase{"CooldownEndNotANumber", {{"botsState4", 2}, {"botscd4", "12:00"}}, "botscd4",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.botsDataList[0].botsState, BotsState::Empty); },
                    {{"botsState4", 0}, {"botsiucd4", "0"}, {"botscd4", "0"}}},
        ForeignCase{"UnreadableMissionProgress", {{"mvGoldCount", "1..5"}}, "mvGoldCount",
                    [](const DataManagerBeamora& d) { EXPECT_EQ(d.missionDataList[0].curValue.ToText(), "0.00"); },
                    {}},
        ForeignCase{"MissionStageWithoutRow", {{"mlGoldCount", 9}}, "mlGoldCount",
                    [](const DataManagerBeamora& d) {
                      // Unlike a bad level id, a stage past the table is cut to the last one, 9 to
                      // 2, with that row's target.
                      EXPECT_EQ(d.missionDataList[0].curLevel, 2);
                      EXPECT_EQ(d.missionDataList[0].targetValue.ToText(), "1K");
                    },
                    {}},
        ForeignCase{"ClaimedStagePastTheCurrentOne", {{"mrlGoldCount", 5}}, "mrlGoldCount",
                    [](const DataManagerBeamora& d) {
                      // Stage 1 is the current one, so five claimed stages cannot be right and the
                      // count restarts at 0. The 20 from the valid values is short of the target
                      // 100, which keeps the mission Normal.
                      EXPECT_EQ(d.missionDataList[0].rewardLevel, 0);
                      EXPECT_EQ(d.missionDataList[0].missionState, MissionState::Normal);
                    },
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace progress_test
