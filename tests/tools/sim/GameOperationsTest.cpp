#include <gtest/gtest.h>

#include "SimFixture.h"
#include "engine/prefs/PrefsStore.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "tools/sim/LevelRing.h"

namespace sim_test {
namespace {

using Strings = std::vector<std::string>;

class GameOperationsTest : public SimGameTest {
 protected:
  void SetUp() override { Start(); }

  void SetGold(double gold) { player->goldCount = BigNumber(gold); }
  double Gold() const { return player->goldCount.AsDouble(); }
  MissionData& Mission() { return data->missionDataList.at(0); }
  BotsData& Bot() { return data->botsDataList.at(0); }
  Prop& Restore(PropSlotType row, int index, int propId, int level) {
    auto& saved = row == PropSlotType::Top ? player->topSlotInfoDic : player->bottomSlotInfoDic;
    saved[index] = SlotInfo(propId, level);
    Slot(row, index).InitSlotProp();
    saved.erase(index);
    return *Slot(row, index).curProp;
  }
};

TEST_F(GameOperationsTest, BuyingAPropPaysPlacesItRaisesThePriceAndCountsTheMission) {
  SetGold(12);
  ASSERT_TRUE(operations->BuyNewProp());
  EXPECT_DOUBLE_EQ(Gold(), 7);
  ASSERT_NE(Slot(PropSlotType::Bottom, 0).curProp, nullptr);
  EXPECT_EQ(field->bottomPropList.size(), 1u);
  EXPECT_NEAR(player->newPropCost.AsDouble(), 6, 1e-5);
  EXPECT_EQ(player->level_newProp, 2);
  EXPECT_EQ(Mission().curValue.AsDouble(), 1);
  EXPECT_EQ(TakeSounds(), Strings{"NewProp"});
  EXPECT_EQ(engine.Prefs().GetString("goldCount"), "7.00");
}

TEST_F(GameOperationsTest, RefusedPurchasesChangeNothingButSoundAndTip) {
  SetGold(4);
  EXPECT_FALSE(operations->BuyNewProp());
  EXPECT_EQ(viewHooks.TakeFlyTips(), Strings{"金币数量不足"});
  for (int i = 0; i < 18; ++i) Restore(PropSlotType::Bottom, i, kAdd, 20 + i);
  SetGold(1000);
  EXPECT_FALSE(operations->BuyNewProp());
  EXPECT_EQ(viewHooks.TakeFlyTips(), Strings{"道具已经满了"});
  EXPECT_EQ(TakeSounds(), (Strings{"Error", "Error"}));
  EXPECT_DOUBLE_EQ(Gold(), 1000);
  EXPECT_EQ(player->level_newProp, 1);
  EXPECT_EQ(Mission().curValue.AsDouble(), 0);
}

TEST_F(GameOperationsTest, UpgradesStopAtTheirHighestLevel) {
  SetGold(1000);
  EXPECT_TRUE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_TRUE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_TRUE(operations->IsMaxLevel(UpgradeType::MoveSpeed));
  const double gold = Gold();
  EXPECT_FALSE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_EQ(viewHooks.TakeFlyTips(), Strings{"满级"});
  EXPECT_DOUBLE_EQ(Gold(), gold);
  EXPECT_EQ(player->level_moveSpeed, 3);
  EXPECT_FLOAT_EQ(player->finalMoveSpeed, 11);
  EXPECT_FALSE(operations->IsMaxLevel(UpgradeType::BaseIncome));
}

TEST_F(GameOperationsTest, BuyingALightSourcePlacesIt) {
  SetGold(40);
  ASSERT_TRUE(operations->BuyUpgrade(UpgradeType::NewLight));
  EXPECT_DOUBLE_EQ(Gold(), 0);
  EXPECT_EQ(field->sourceList.size(), 2u);
  EXPECT_TRUE(operations->IsMaxLevel(UpgradeType::NewLight));
  EXPECT_EQ(TakeSounds(), Strings{"Upgrade"});
}

TEST_F(GameOperationsTest, UnlockingTheNextLevelResetsTheFieldAndOpensTheRingPosition) {
  Restore(PropSlotType::Top, 12, kMulti, 2);
  EXPECT_EQ(operations->UnlockablePositions(), (std::vector<int>{1, 2}));
  SetGold(199);
  EXPECT_FALSE(operations->UnlockNextLevel(2));
  EXPECT_EQ(viewHooks.TakeFlyTips(), Strings{"金币数量不足"});
  SetGold(200);
  ASSERT_TRUE(operations->UnlockNextLevel(2));
  EXPECT_EQ(player->curLevelId, 2);
  EXPECT_DOUBLE_EQ(Gold(), 10);
  EXPECT_TRUE(field->topPropList.empty());
  EXPECT_EQ(field->sourceList.size(), 1u);
  EXPECT_EQ(engine.Prefs().GetInt("levelPanelId2", -1), 2);
  EXPECT_EQ(operations->UnlockablePositions(), (std::vector<int>{1, 4}));
  // The last level of the table has nothing after it, whatever the ring shows.
  SetGold(1e6);
  EXPECT_FALSE(operations->HasNextLevel());
  EXPECT_FALSE(operations->UnlockNextLevel(1));
  EXPECT_EQ(player->curLevelId, 2);
}

TEST_F(GameOperationsTest, ClaimsAndBotsFollowTheirStates) {
  EXPECT_FALSE(operations->ClaimMission(Mission()));
  EXPECT_EQ(viewHooks.TakeFlyTips(), Strings{"任务暂未达成"});
  Mission().AddMissionValue(3);
  SetGold(0);
  ASSERT_TRUE(operations->ClaimMission(Mission()));
  EXPECT_DOUBLE_EQ(Gold(), 50);
  EXPECT_EQ(Mission().missionState, MissionState::Clear);
  EXPECT_FALSE(operations->ClaimMission(Mission()));

  ASSERT_TRUE(operations->StartBot(Bot()));
  EXPECT_FLOAT_EQ(data->botsEffectValue.finalInCome, 2);
  EXPECT_FALSE(operations->StartBot(Bot()));
  Play(32);
  EXPECT_EQ(Bot().botsState, BotsState::CD);
  EXPECT_FALSE(operations->StartBot(Bot()));
  EXPECT_EQ(viewHooks.TakeFlyTips(), (Strings{"金币+50.00", "使用中", "冷却中"}));
  Play(62);
  EXPECT_EQ(Bot().botsState, BotsState::Empty);
}

TEST_F(GameOperationsTest, DraggingMergesMovesAndSwapsAsAFingerDoes) {
  Prop& onBoard = Restore(PropSlotType::Top, 7, kAdd, 1);
  Prop& inTray = Restore(PropSlotType::Bottom, 0, kAdd, 1);
  Prop& other = Restore(PropSlotType::Bottom, 1, kMulti, 1);
  ASSERT_TRUE(operations->DragProp(inTray, Slot(PropSlotType::Top, 7)));
  EXPECT_EQ(onBoard.level, 2);
  EXPECT_EQ(field->bottomPropList, std::vector<Prop*>{&other});
  EXPECT_TRUE(operations->DragProp(other, Slot(PropSlotType::Top, 7)));
  EXPECT_EQ(Slot(PropSlotType::Top, 7).curProp, &other);
  EXPECT_EQ(Slot(PropSlotType::Bottom, 1).curProp, &onBoard);
  EXPECT_FALSE(operations->DragProp(other, Slot(PropSlotType::Top, 7)));
  Play(0.3);
  EXPECT_EQ(other.propState, PropState::Normal);
}

TEST(LevelRingTest, PositionsNextToOpenOnesCanBeUnlocked) {
  std::unique_ptr<PrefsStore> prefs = PrefsStore::OpenInMemory();
  EXPECT_EQ(LevelRing::UnlockablePositions(*prefs), (std::vector<int>{1, 2}));
  LevelRing::MarkOpen(*prefs, 2, 2);
  LevelRing::MarkOpen(*prefs, 4, 3);
  EXPECT_EQ(LevelRing::UnlockablePositions(*prefs), (std::vector<int>{1, 6}));
  for (int position : {1, 3, 5, 7, 6, 8}) LevelRing::MarkOpen(*prefs, position, 9);
  EXPECT_EQ(LevelRing::UnlockablePositions(*prefs), (std::vector<int>{9}));
  LevelRing::MarkOpen(*prefs, 9, 10);
  EXPECT_TRUE(LevelRing::UnlockablePositions(*prefs).empty());
}

}  // namespace
}  // namespace sim_test
