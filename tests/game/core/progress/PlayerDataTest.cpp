/*
 * Checks the player's stored progress and the values derived from it. A launch reads levels and
 * gold from the store and combines the levels with the current level's row into incomes, speeds
 * and prices, which running bots then alter. Tests write keys first and launch afterwards, as the
 * data is read when it is built; a second Launch over the same store and clock plays a restart.
 * Spending, upgrades and switches are written at once, while gained gold waits for a save.
 */
#include <cmath>

#include "ProgressFixture.h"
#include "support/CaseName.h"

namespace progress_test {
namespace {

using PlayerDataTest = ProgressTest;

TEST_F(PlayerDataTest, FirstLaunchStartsLevelOneWithTheRowsBaseValuesAndWritesNothing) {
  RecordingHooks hooks;
  DataManagerBeamora& data = Launch(&hooks);
  ASSERT_TRUE(data.playerDataInit);
  const PlayerData& player = *data.playerData;
  EXPECT_EQ(player.goldCount.ToText(), "10.00");
  EXPECT_EQ(player.curLevelId, 1);
  ASSERT_NE(player.curLevelDBData, nullptr);
  EXPECT_EQ(player.curLevelDBData->id, 1);
  for (int level : {player.level_income, player.level_moveSpeed, player.level_createSpeed, player.level_newProp,
                    player.level_lightCount}) {
    EXPECT_EQ(level, 1);
  }
  EXPECT_EQ(player.baseIncome.ToText(), "1.00");
  EXPECT_EQ(player.incomeUpCost.ToText(), "10.00");
  EXPECT_EQ(player.newPropCost.ToText(), "5.00");
  EXPECT_EQ(player.newLightCost.ToText(), "100.00");
  // The price shown at level n is n + 1 thousand: 2K here, 4K at level 3 and 5K at level 4.
  EXPECT_EQ(player.nextLevelUnLockCost.ToText(), "2K");
  // Half the level's beam speed of 2, while the launch interval below is 3 − 0.5.
  EXPECT_FLOAT_EQ(player.finalMoveSpeed, 1.0f);
  EXPECT_FLOAT_EQ(player.FinalCreateSpeed(), 2.5f);
  EXPECT_TRUE(player.topSlotInfoDic.empty());
  EXPECT_TRUE(player.bottomSlotInfoDic.empty());
  EXPECT_FALSE(player.showFlyText);
  EXPECT_FALSE(player.pianoSoundEffect);
  EXPECT_FALSE(player.isFinal);
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpdateGoldCount", "UpdateLevel", "AddScatteId 2"}));
  EXPECT_EQ(store->TotalWrites(), 0);
}

// Level n of the fixture table: base income n + 0.5 per step, income price 10n × 1.5 per step,
// beam speed 2 + 0.25 per step, launch interval 3 − (0.5 + 0.125 per step), prop price 5n × 2
// per step, light price 100n × 3 per step.
struct UpgradeCase {
  int levelId;
  // Stored under all five upgrade keys alike. Levels start at 1, so level 3 means two steps: at
  // levelId 1 the income is 1 + 2 × 0.5 = 2 and its price 10 × 1.5² = 22.5.
  int upgradeLevel;
  double baseIncome;
  double incomeUpCost;
  float moveSpeed;
  // 20n × 2 per step, so 40 × 2 = 80 for level 2 at upgrade level 2.
  double moveSpeedUpCost;
  // A time between launches, so upgrades lower it: two steps at level 1 give 3 − (0.5 + 2 × 0.125)
  // = 2.25.
  float finalCreateTime;
  // 30n × 1.25 per step: 30 × 1.25² = 46.875 after two steps at level 1.
  double createSpeedUpCost;
  double newPropCost;
  double newLightCost;
  friend void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << "level " << c.levelId << ", upgrades at " << c.upgradeLevel;
  }
};

class UpgradeValuesTest : public ProgressTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeValuesTest, ValuesAndPricesFollowTheStoredLevelsAndTheLevelsRow) {
  const UpgradeCase& c = GetParam();
  Prefs().SetInt("levelId", c.levelId);
  for (const char* key : {"baseIncome", "moveSpeed", "createSpeed", "newProp", "newLight"}) {
    Prefs().SetInt(key, c.upgradeLevel);
  }
  const PlayerData& player = *Launch().playerData;
  EXPECT_DOUBLE_EQ(player.baseIncome.AsDouble(), c.baseIncome);
  EXPECT_DOUBLE_EQ(player.incomeUpCost.AsDouble(), c.incomeUpCost);
  EXPECT_FLOAT_EQ(player.moveSpeed, c.moveSpeed);
  EXPECT_FLOAT_EQ(player.finalMoveSpeed, c.moveSpeed * 0.5f);
  EXPECT_DOUBLE_EQ(player.moveSpeedUpCost.AsDouble(), c.moveSpeedUpCost);
  EXPECT_FLOAT_EQ(player.finalCreateTime, c.finalCreateTime);
  EXPECT_DOUBLE_EQ(player.createSpeedUpCost.AsDouble(), c.createSpeedUpCost);
  EXPECT_DOUBLE_EQ(player.newPropCost.AsDouble(), c.newPropCost);
  EXPECT_DOUBLE_EQ(player.newLightCost.AsDouble(), c.newLightCost);
  EXPECT_EQ(player.level_lightCount, c.upgradeLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UpgradeValuesTest,
    ::testing::Values(UpgradeCase{1, 1, 1, 10, 2, 20, 2.5f, 30, 5, 100},
                      UpgradeCase{1, 3, 2, 22.5, 2.5f, 80, 2.25f, 46.875, 20, 900},
                      UpgradeCase{2, 2, 2.5, 30, 2.25f, 80, 2.375f, 75, 20, 600},
                      UpgradeCase{3, 5, 5, 30 * std::pow(1.5, 4), 3, 60 * 16, 2, 90 * std::pow(1.25, 4), 15 * 16,
                                  300 * 81}),
    test_names::Printed());

TEST_F(PlayerDataTest, EachBoughtStepStoresItsLevelAndMatchesLoadingThatLevel) {
  RecordingHooks hooks;
  PlayerData& bought = *Launch(&hooks).playerData;
  // The five steps are priced 10, 20, 30, 5 and 100 against 10 gold in hand, yet each is taken:
  // these methods raise the level without requiring the price.
  bought.UpgradeBaseIncome();
  bought.UpgradeMoveSpeed();
  bought.UpgradeCreateSpeed();
  bought.UpgradeNewProp();
  bought.UpgradeLightCount();
  for (const char* key : {"baseIncome", "moveSpeed", "createSpeed", "newProp", "newLight"}) {
    EXPECT_EQ(Prefs().GetInt(key, 0), 2) << key;
  }
  EXPECT_EQ(hooks.calls.back(), "AddLightSource 2");

  // Built from the levels the five calls above stored. The first manager stays alive beside this
  // one, so both can be compared; a value stepped wrongly in play but stored with the right level
  // would show up as a difference.
  const PlayerData& loaded = *Launch().playerData;
  EXPECT_EQ(bought.baseIncome, loaded.baseIncome);
  EXPECT_EQ(bought.incomeUpCost, loaded.incomeUpCost);
  EXPECT_FLOAT_EQ(bought.finalMoveSpeed, loaded.finalMoveSpeed);
  EXPECT_EQ(bought.moveSpeedUpCost, loaded.moveSpeedUpCost);
  EXPECT_FLOAT_EQ(bought.FinalCreateSpeed(), loaded.FinalCreateSpeed());
  EXPECT_EQ(bought.createSpeedUpCost, loaded.createSpeedUpCost);
  EXPECT_EQ(bought.newPropCost, loaded.newPropCost);
  EXPECT_EQ(bought.newLightCost, loaded.newLightCost);
}

TEST_F(PlayerDataTest, NextValuesPreviewOneStepWithoutChangingAnything) {
  const PlayerData& player = *Launch().playerData;
  EXPECT_EQ(player.FinalNextBaseIncome().ToText(), "1.50");
  // The plain beam speed, 2 + 0.25, before the halving that gives finalMoveSpeed.
  EXPECT_FLOAT_EQ(player.NextMoveSpeed(), 2.25f);
  EXPECT_FLOAT_EQ(player.NextCreateSpeed(), 2.375f);
  EXPECT_EQ(player.level_income, 1);
}

struct BotCase {
  BotsType type;
  float value;
  float finalMoveSpeed;
  float finalCreateSpeed;
  double finalBaseIncome;
  friend void PrintTo(const BotCase& c, std::ostream* os) { *os << ToName(c.type) << " " << c.value; }
};

class RunningBotTest : public ProgressTest, public ::testing::WithParamInterface<BotCase> {};

TEST_P(RunningBotTest, ABotRunningAtLaunchShapesTheFinalValuesFromTheStart) {
  const BotCase& c = GetParam();
  bots.dataList = {BotRow(1, c.type, c.value, 60, 60)};
  // This launch only starts the bot and leaves its state in the store. The next one must find it
  // running and apply it while building its data. The clock is not moved in between, so the effect
  // cannot run out.
  Launch().botsDataList[0].UseBots();
  const PlayerData& player = *Launch().playerData;
  EXPECT_FLOAT_EQ(player.finalMoveSpeed, c.finalMoveSpeed);
  EXPECT_FLOAT_EQ(player.FinalCreateSpeed(), c.finalCreateSpeed);
  EXPECT_DOUBLE_EQ(player.FinalBaseInCome().AsDouble(), c.finalBaseIncome);
}

// A CreateSpeed value is a share taken off the interval, 2.5 × (1 − 0.2) = 2.0, while a BaseInCome
// value multiplies, 1 × 3. Prop_Add touches none of the three figures and serves as the control.
INSTANTIATE_TEST_SUITE_P(Bots, RunningBotTest,
                         ::testing::Values(BotCase{BotsType::MoveSpeed, 1, 1.5f, 2.5f, 1},
                                           BotCase{BotsType::CreateSpeed, 0.2f, 1, 2.0f, 1},
                                           BotCase{BotsType::BaseInCome, 3, 1, 2.5f, 3},
                                           BotCase{BotsType::Prop_Add, 5, 1, 2.5f, 1}),
                         test_names::Printed());

TEST_F(PlayerDataTest, ABeamSpeedBotStartedAndEndedInPlayMovesTheFinalSpeedAtOnce) {
  bots.dataList = {BotRow(1, BotsType::MoveSpeed, 1, 60, 60)};
  DataManagerBeamora& data = Launch();
  data.botsDataList[0].UseBots();
  EXPECT_FLOAT_EQ(data.playerData->finalMoveSpeed, 1.5f);
  // No frame runs in this test: UseBots and UseFinish must renew finalMoveSpeed themselves, since
  // it is a plain member and not worked out on reading.
  data.botsDataList[0].UseFinish();
  EXPECT_FLOAT_EQ(data.playerData->finalMoveSpeed, 1.0f);
}

struct SpendCase {
  const char* name;
  bool (*spend)(PlayerData&, int amount);
  friend void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }
};

class UseGoldTest : public ProgressTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(UseGoldTest, TheExactAmountLeavesZeroAndOneUnitMoreChangesNothing) {
  RecordingHooks hooks;
  PlayerData& player = *Launch(&hooks).playerData;
  hooks.calls.clear();
  EXPECT_FALSE(GetParam().spend(player, 11));
  EXPECT_EQ(player.goldCount.ToText(), "10.00");
  EXPECT_EQ(store->Writes("goldCount"), 0);
  EXPECT_TRUE(hooks.calls.empty());

  EXPECT_TRUE(GetParam().spend(player, 10));
  EXPECT_EQ(player.goldCount.ToText(), "0.00");
  // Spending is stored at once, unlike a gain, so a restart cannot bring the spent gold back.
  EXPECT_EQ(Prefs().GetString("goldCount", ""), "0.00");
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"UpdateGoldCount"});
}

INSTANTIATE_TEST_SUITE_P(
    Forms, UseGoldTest,
    ::testing::Values(SpendCase{"BigNumber", [](PlayerData& p, int n) { return p.UseGold(BigNumber(n)); }},
                      SpendCase{"WholeNumber", [](PlayerData& p, int n) { return p.UseGold(n); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, GainedGoldCountsTowardTheGoldMissionAndWaitsForTheNextSave) {
  missions.dataList = {StageRow(MissionType::GoldCount, 1, "1K", "1")};
  RecordingHooks hooks;
  DataManagerBeamora& data = Launch(&hooks);
  data.playerData->AddGold(BigNumber(250), false);
  data.playerData->AddGold(50, true);
  // Starting gold 10 + 250 + 50. The mission below counts the gains alone and so reads 300.
  EXPECT_EQ(data.playerData->goldCount.ToText(), "310.00");
  EXPECT_EQ(data.missionDataList[0].curValue.ToText(), "300.00");
  // AddGold's second argument asks for the tip, so the 250 shows none. The 2s is appended by
  // RecordingHooks from the duration.
  EXPECT_EQ(hooks.flyTips, std::vector<std::string>{"金币+50 2s"});
  EXPECT_EQ(store->Writes("goldCount"), 0);
}

TEST_F(PlayerDataTest, ABeamPaysItsValueTimesTheFinalIncomeBotAndCountsTowardTheGoldMission) {
  missions.dataList = {StageRow(MissionType::GoldCount, 1, "1K", "1")};
  bots.dataList = {BotRow(1, BotsType::BaseInCome, 3, 60, 60), BotRow(2, BotsType::FinalInCome, 2, 60, 60)};
  DataManagerBeamora& data = Launch();
  PlayerData& player = *data.playerData;
  const BigNumber base = player.baseIncome;
  EXPECT_EQ(player.PayBeam(BigNumber(8)).ToText(), "8.00");
  data.botsDataList[0].UseBots();
  data.botsDataList[1].UseBots();
  // The base-income bot sets a beam's value at launch; the final-income bot its pay-out.
  EXPECT_EQ(player.FinalBaseInCome(), base * 3.0);
  // 8 × 2, not 8 × 3 × 2: the base-income bot's factor belongs to the value passed in, and
  // applying it here as well would pay it twice.
  EXPECT_EQ(player.PayBeam(BigNumber(8)).ToText(), "16.00");
  EXPECT_EQ(player.goldCount.ToText(), "34.00");
  EXPECT_EQ(data.missionDataList[0].curValue.ToText(), "24.00");
}

TEST_F(PlayerDataTest, NextLevelResetStoresAFreshLevelAndKeepsFlagsAndSwitches) {
  Prefs().SetString("goldCount", "5K");
  Prefs().SetInt("levelId", 2);
  Prefs().SetInt("isFinal", 1);
  Prefs().SetInt("flyText", 1);
  Prefs().SetInt("piano", -1);
  Prefs().SetString("topSlotInfo", "3,1,2|");
  Prefs().SetString("bottomSlotInfo", "0,2,1|");
  for (const char* key : {"baseIncome", "moveSpeed", "createSpeed", "newProp", "newLight"}) Prefs().SetInt(key, 4);
  RecordingHooks hooks;
  PlayerData& player = *Launch(&hooks).playerData;
  hooks.calls.clear();

  player.NextLevelResetPlayerData();

  const StoreContents expected{{"goldCount", "10.00"}, {"levelId", 3},       {"isFinal", 1},
                               {"flyText", 1},         {"piano", -1},        {"topSlotInfo", ""},
                               {"bottomSlotInfo", ""}, {"baseIncome", 1},    {"moveSpeed", 1},
                               {"createSpeed", 1},     {"newProp", 1},       {"newLight", 1}};
  // Compares the whole store, types included, so a key that was missed, added or stored as another
  // type fails. Slot strings are emptied rather than removed, and the five upgrade levels go from
  // 4 back to 1.
  EXPECT_EQ(store->Contents(), expected);
  EXPECT_EQ(player.curLevelId, 3);
  EXPECT_EQ(player.curLevelDBData->id, 3);
  EXPECT_EQ(player.incomeUpCost.ToText(), "30.00");
  EXPECT_EQ(player.nextLevelUnLockCost.ToText(), "4K");
  EXPECT_TRUE(player.isFinal);
  EXPECT_TRUE(player.showFlyText);
  EXPECT_TRUE(player.topSlotInfoDic.empty());
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpdateGoldCount", "UpdateLevel", "InitCurLevelDBData",
                                                   "InitLightSource"}));
}

TEST_F(PlayerDataTest, TheLastLevelKeepsTheUnlockPriceItHadBefore) {
  Prefs().SetInt("levelId", 4);
  PlayerData& player = *Launch().playerData;
  EXPECT_EQ(player.nextLevelUnLockCost.ToText(), "5K");
  player.NextLevelResetPlayerData();
  EXPECT_EQ(player.curLevelId, 5);
  // Level 4 shows the price of level 5. With no level after 5 there is nothing to replace it, so
  // the field keeps its value across the reset.
  EXPECT_EQ(player.nextLevelUnLockCost.ToText(), "5K");
}

TEST_F(PlayerDataTest, SwitchesStoreOneAndMinusOneAndLevelIdOnlyRises) {
  PlayerData& player = *Launch().playerData;
  player.ChangeShowFlyText();
  EXPECT_EQ(Prefs().GetInt("flyText", 0), 1);
  player.ChangeShowFlyText();
  player.ChangePianoSound();
  // Switched off is stored as -1, which the fallback 0 tells apart from a key that was never
  // written.
  EXPECT_EQ(Prefs().GetInt("flyText", 0), -1);
  EXPECT_EQ(Prefs().GetInt("piano", 0), 1);
  player.Final();
  EXPECT_EQ(Prefs().GetInt("isFinal", 0), 1);
  player.UpdateLevelId(1);
  EXPECT_FALSE(Prefs().HasKey("levelId"));
  player.UpdateLevelId(4);
  EXPECT_EQ(Prefs().GetInt("levelId", 0), 4);

  const PlayerData& reloaded = *Launch().playerData;
  EXPECT_FALSE(reloaded.showFlyText);
  EXPECT_TRUE(reloaded.pianoSoundEffect);
  EXPECT_TRUE(reloaded.isFinal);
  EXPECT_EQ(reloaded.curLevelId, 4);
}

TEST_F(PlayerDataTest, PropsAreSavedFromThePlayFieldAndKeptWithoutOne) {
  // Each entry is slot, prop id and prop level, closed by a bar: slot 3 holds prop 1 at level 2.
  Prefs().SetString("topSlotInfo", "3,1,2|0,2,1|");
  RecordingHooks board;
  PlayerData& withoutBoard = *Launch().playerData;
  ASSERT_EQ(withoutBoard.topSlotInfoDic.size(), 2u);
  EXPECT_EQ(withoutBoard.topSlotInfoDic.at(3).propId, 1);
  EXPECT_EQ(withoutBoard.topSlotInfoDic.at(3).propLevel, 2);
  withoutBoard.SaveCurPropInfo();
  // The one write is the SetString at the top of the test. Without hooks there are no slot strings
  // to save, and writing empty ones would wipe the props.
  EXPECT_EQ(store->Writes("topSlotInfo"), 1);
  EXPECT_EQ(store->Writes("bottomSlotInfo"), 0);

  board.topSlots = "7,1,1|2,2,3|";
  // Empty is not the same as unset: a board with no props at the bottom saves an empty string,
  // which the fallback "-" below tells from a missing key.
  board.bottomSlots = "";
  Launch(&board).playerData->SaveCurPropInfo();
  EXPECT_EQ(Prefs().GetString("topSlotInfo", "-"), "7,1,1|2,2,3|");
  EXPECT_EQ(Prefs().GetString("bottomSlotInfo", "-"), "");
}

}  // namespace
}  // namespace progress_test
