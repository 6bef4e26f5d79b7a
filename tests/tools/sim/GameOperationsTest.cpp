/*
 * Plays the small-table game through GameOperations and checks both sides of a click: the state
 * behind it (gold, levels, slots, missions, bots) and what a player would notice (sounds, tips,
 * button texts, open pop-ups). GameOperationsTest starts the scene before a test body runs and
 * adds shortcuts that set gold or place props directly; FinalPurchaseTest reuses them on a longer
 * level table. Sounds and tips pile up until TakeSounds() or TakeTips() collects them, so an
 * expected list covers everything since the last collection, in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SimFixture.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "tools/sim/GreedyStrategy.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMMissionPanelItem.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMUpgradeItem.h"
#include "ui/panels/BMUpgradePanel.h"

namespace sim_test {
namespace {

using Strings = std::vector<std::string>;

class GameOperationsTest : public SimGameTest {
 protected:
  void SetUp() override { Start(); }

  // Overwrites the amount without going through the game's earning or spending, so later
  // expectations are plain subtraction.
  void SetGold(double gold) { player->goldCount = BigNumber(gold); }
  double Gold() const { return player->goldCount.AsDouble(); }
  MissionData& Mission() { return data->missionDataList.at(0); }
  BotsData& Bot() { return data->botsDataList.at(0); }
  BMUIManager& Panels() const { return BMUIManager::Instance(); }
  // Puts a prop of a chosen kind and level into a slot by way of the saved-slot data, without a
  // purchase: no gold is spent and no sound, tip or mission count results. The returned reference
  // points at the prop the slot now holds.
  Prop& Restore(PropSlotType row, int index, int propId, int level) {
    auto& saved = row == PropSlotType::Top ? player->topSlotInfoDic : player->bottomSlotInfoDic;
    // The entry has to be there before InitSlotProp() runs, because the slot builds its prop from
    // it; it is erased afterwards so that the saved data keeps no trace of the shortcut.
    saved[index] = SlotInfo(propId, level);
    Slot(row, index).InitSlotProp();
    saved.erase(index);
    return *Slot(row, index).curProp;
  }
  /// The pop-ups still shown once their closing animations had time to end.
  Strings ShownPopups() {
    // The wait is game time: 15 frames run on every call, so timers and beams move on between two
    // checks.
    Play(0.5);
    Strings shown;
    if (Panels().upgradePanel->IsShow()) shown.push_back("upgrade");
    if (Panels().levelPanel->IsShow()) shown.push_back("level");
    if (Panels().nextLevelPanel->IsShow()) shown.push_back("next level");
    if (Panels().missionPanel->IsShow()) shown.push_back("mission");
    if (Panels().botsPanel->IsShow()) shown.push_back("bots");
    return shown;
  }
};

// The main screen's handler also shows the raised price on the button.
TEST_F(GameOperationsTest, BuyingAPropGoesThroughTheMainScreensBuyButton) {
  // The first prop costs newpropcost, 5, so 12 gold leaves 7.
  SetGold(12);
  ASSERT_TRUE(operations->BuyNewProp());
  EXPECT_DOUBLE_EQ(Gold(), 7);
  ASSERT_NE(Slot(PropSlotType::Bottom, 0).curProp, nullptr);
  EXPECT_EQ(field->bottomPropList.size(), 1u);
  // The next price is the old one times newpropcosstmulti: 5 × 1.2 = 6.00.
  EXPECT_EQ(Panels().bmMainPanel->newPropCostText->text, "6.00");
  EXPECT_EQ(player->level_newProp, 2);
  EXPECT_EQ(Mission().curValue.AsDouble(), 1);
  EXPECT_EQ(TakeSounds(), Strings{"NewProp"});
  EXPECT_EQ(engine.Prefs().GetString("goldCount"), "7.00");
}

TEST_F(GameOperationsTest, RefusedPurchasesChangeNothingButSoundAndTip) {
  // One gold short of the price of 5.
  SetGold(4);
  EXPECT_FALSE(operations->BuyNewProp());
  EXPECT_EQ(TakeTips(), Strings{"金币数量不足"});
  // Fills all 18 tray slots. The levels run from 20 to 37, so no two props are alike, and the
  // refusal that follows can only be about room, since gold is then plentiful.
  for (int i = 0; i < 18; ++i) Restore(PropSlotType::Bottom, i, kAdd, 20 + i);
  SetGold(1000);
  EXPECT_FALSE(operations->BuyNewProp());
  EXPECT_EQ(TakeTips(), Strings{"道具已经满了"});
  EXPECT_EQ(TakeSounds(), (Strings{"Error", "Error"}));
  EXPECT_DOUBLE_EQ(Gold(), 1000);
  EXPECT_EQ(player->level_newProp, 1);
  // Still 0 although 18 props arrived: restored props do not count as bought ones.
  EXPECT_EQ(Mission().curValue.AsDouble(), 0);
}

TEST_F(GameOperationsTest, UpgradeRowsShowTheirPricesAndStopAtTheirHighestLevel) {
  // Both purchases together cost 10 + 15 = 25, so gold cannot be the reason for the later refusal.
  SetGold(1000);
  EXPECT_FALSE(operations->LookAtUpgrade(UpgradeType::MoveSpeed).isMaxLevel);
  EXPECT_DOUBLE_EQ(operations->LookAtUpgrade(UpgradeType::MoveSpeed).cost.AsDouble(), 10);
  EXPECT_TRUE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_DOUBLE_EQ(operations->LookAtUpgrade(UpgradeType::MoveSpeed).cost.AsDouble(), 15);
  // movespeedmaxlevel is 3 and the player starts at level 1, so the second purchase reaches the
  // top.
  EXPECT_TRUE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_TRUE(operations->LookAtUpgrade(UpgradeType::MoveSpeed).isMaxLevel);
  EXPECT_EQ(Panels().upgradePanel->item_moveSpeed->costCountText->text, "满级");
  const double gold = Gold();
  EXPECT_FALSE(operations->BuyUpgrade(UpgradeType::MoveSpeed));
  EXPECT_EQ(TakeTips(), Strings{"满级"});
  EXPECT_DOUBLE_EQ(Gold(), gold);
  EXPECT_EQ(player->level_moveSpeed, 3);
  EXPECT_FLOAT_EQ(player->finalMoveSpeed, 11);
  // The limit belongs to a single row: with move speed at its highest level, base income can still
  // be bought.
  EXPECT_FALSE(operations->LookAtUpgrade(UpgradeType::BaseIncome).isMaxLevel);
  // One click on the main screen opened the panel; the rows' buttons did the rest.
  EXPECT_EQ(TakeSounds(), (Strings{"BtnClick", "Upgrade", "Upgrade", "Error"}));
  operations->ClosePanel();
  EXPECT_EQ(ShownPopups(), Strings{});
}

TEST_F(GameOperationsTest, BuyingALightSourcePlacesIt) {
  // Exactly newlightsourcecost, which shows that a price equal to the gold at hand is accepted.
  SetGold(40);
  ASSERT_TRUE(operations->BuyUpgrade(UpgradeType::NewLight));
  EXPECT_DOUBLE_EQ(Gold(), 0);
  EXPECT_EQ(field->sourceList.size(), 2u);
  // newlightsourcemaxlevel is 2, so this one purchase already exhausts the row.
  EXPECT_TRUE(operations->LookAtUpgrade(UpgradeType::NewLight).isMaxLevel);
  // The click comes from BuyUpgrade() itself, which opened the panel because nothing had done so
  // before.
  EXPECT_EQ(TakeSounds(), (Strings{"BtnClick", "Upgrade"}));
}

// Closing one pop-up before opening the next, as the covered main screen demands.
TEST_F(GameOperationsTest, OnePopupIsOpenAtATime) {
  SetGold(1000);
  operations->LookAtUpgrade(UpgradeType::BaseIncome);
  operations->LookAtLevels();
  EXPECT_EQ(ShownPopups(), Strings{"level"});
  EXPECT_TRUE(operations->BuyNewProp());
  EXPECT_EQ(ShownPopups(), Strings{});
  // Two openings and two closings make the four clicks; BuyNewProp() had to close the level panel
  // before it could reach the main screen's button.
  EXPECT_EQ(TakeSounds(), (Strings{"BtnClick", "BtnClick", "BtnClick", "BtnClick", "NewProp"}));
}

TEST_F(GameOperationsTest, UnlockingTheNextLevelGoesThroughTheRingAndTheTip) {
  // A prop on the board gives the level change something to clear away.
  Restore(PropSlotType::Top, 12, kMulti, 2);
  GameOperations::LevelMap map = operations->LookAtLevels();
  EXPECT_EQ(map.unlockable, (std::vector<int>{1, 2}));
  EXPECT_DOUBLE_EQ(map.unlockCost.AsDouble(), 200);
  EXPECT_FALSE(map.finalOffered);
  // One below the unlock cost of 200, to pin the boundary; the same call succeeds at 200.
  SetGold(199);
  EXPECT_FALSE(operations->UnlockNextLevel(2));
  EXPECT_EQ(TakeTips(), Strings{"金币数量不足"});
  SetGold(200);
  ASSERT_TRUE(operations->UnlockNextLevel(2));
  EXPECT_EQ(player->curLevelId, 2);
  // Paying 200 out of 200 leaves nothing, so these 10 come with the new level.
  EXPECT_DOUBLE_EQ(Gold(), 10);
  EXPECT_TRUE(field->topPropList.empty());
  EXPECT_EQ(field->sourceList.size(), 1u);
  // The id picked on the ring is written to the store under the panel's key; -1 would mean that
  // nothing was saved.
  EXPECT_EQ(engine.Prefs().GetInt("levelPanelId2", -1), 2);
  EXPECT_EQ(ShownPopups(), Strings{});
  EXPECT_EQ(operations->LookAtLevels().unlockable, (std::vector<int>{1, 4}));
  // The last level of the table has nothing after it, whatever the ring shows.
  SetGold(1e6);
  // SmallTables() has two levels by default, so level 2 is the last. The ring still offers 1 and 4
  // and the gold would suffice, yet the unlock has to fail.
  EXPECT_FALSE(operations->HasNextLevel());
  EXPECT_FALSE(operations->UnlockNextLevel(1));
  EXPECT_EQ(player->curLevelId, 2);
  // A refused unlock leaves the panel open, whereas the successful one above closed it.
  EXPECT_EQ(ShownPopups(), Strings{"level"});
}

// Runs on ten levels instead of two, because the final purchase is offered only once the ring has
// nothing left to unlock.
class FinalPurchaseTest : public GameOperationsTest {
 protected:
  // The tables have to be replaced before Start(), which builds the scene from them; a later
  // change would not reach this SetUp's scene build.
  void SetUp() override {
    tables = SmallTables(10);
    Start();
  }
};

TEST_F(FinalPurchaseTest, TheLevelPanelOffersItOnTheLastLevelAndCompletesTheGameOnce) {
  for (int level = 2; level <= 10; ++level) {
    // Set again on every round, since each unlock spends the 200 gold. Nine unlocks lead from
    // level 1 to level 10.
    SetGold(200);
    const GameOperations::LevelMap map = operations->LookAtLevels();
    ASSERT_FALSE(map.unlockable.empty()) << level;
    EXPECT_FALSE(map.finalOffered) << level;
    // The ids on the ring are not level numbers, so the loop takes whichever the panel lists
    // first.
    ASSERT_TRUE(operations->UnlockNextLevel(map.unlockable.front())) << level;
  }
  const GameOperations::LevelMap map = operations->LookAtLevels();
  EXPECT_TRUE(map.unlockable.empty());
  ASSERT_TRUE(map.finalOffered);
  EXPECT_DOUBLE_EQ(map.finalCost.AsDouble(), 8e8);
  SetGold(7e8);
  EXPECT_FALSE(operations->FinalPurchase());
  EXPECT_EQ(TakeTips(), Strings{"金币数量不足"});
  SetGold(1e9);
  ASSERT_TRUE(operations->FinalPurchase());
  EXPECT_TRUE(player->isFinal);
  // 1e9 − 8e8 = 2e8. The second attempt further down must leave this amount alone.
  EXPECT_DOUBLE_EQ(Gold(), 2e8);
  EXPECT_FALSE(UIManager::Instance().messageBoxUI->IsShow());
  EXPECT_FALSE(operations->LookAtLevels().finalOffered);
  EXPECT_FALSE(operations->FinalPurchase());
  EXPECT_EQ(TakeTips(), Strings{"已经通关"});
  EXPECT_DOUBLE_EQ(Gold(), 2e8);
}

// Rows made or first shown by an opening wire their buttons when they start, on the next frame.
TEST_F(GameOperationsTest, ClaimsAndBotsFollowTheirStatesThroughTheirRows) {
  // This first call only opens the panel; its row has no working button yet, so the claim fails
  // without a tip. After one frame the click arrives and the refusal does give one.
  EXPECT_FALSE(operations->ClaimMission(Mission()));
  Play(1.0 / 30);
  EXPECT_FALSE(operations->ClaimMission(Mission()));
  EXPECT_EQ(TakeTips(), Strings{"任务暂未达成"});
  // The mission asks for 3, so this completes it without buying props; with gold at 0, the claim's
  // reward of 50 is all there is.
  Mission().AddMissionValue(3);
  SetGold(0);
  ASSERT_TRUE(operations->ClaimMission(Mission()));
  EXPECT_DOUBLE_EQ(Gold(), 50);
  EXPECT_EQ(Mission().missionState, MissionState::Clear);
  EXPECT_TRUE(Panels().missionPanel->itemList.at(0)->clearRoot->activeSelf());
  EXPECT_FALSE(operations->ClaimMission(Mission()));

  EXPECT_FALSE(operations->StartBot(Bot()));
  Play(1.0 / 30);
  ASSERT_TRUE(operations->StartBot(Bot()));
  EXPECT_FLOAT_EQ(data->botsEffectValue.finalInCome, 2);
  EXPECT_FALSE(operations->StartBot(Bot()));
  // The bot's row says 30 for its run and 60 for its cooldown; 32 s and later 62 s each overshoot
  // by two seconds, so the state has surely changed.
  Play(32);
  EXPECT_EQ(Bot().botsState, BotsState::CD);
  EXPECT_FALSE(operations->StartBot(Bot()));
  // The second claim adds no tip here: a cleared mission is refused silently, while a running or
  // cooling bot says why.
  EXPECT_EQ(TakeTips(), (Strings{"金币+50.00", "使用中", "冷却中"}));
  Play(62);
  EXPECT_EQ(Bot().botsState, BotsState::Empty);
}

TEST_F(GameOperationsTest, DraggingMergesMovesAndSwapsAsAFingerDoes) {
  Prop& onBoard = Restore(PropSlotType::Top, 7, kAdd, 1);
  Prop& inTray = Restore(PropSlotType::Bottom, 0, kAdd, 1);
  Prop& other = Restore(PropSlotType::Bottom, 1, kMulti, 1);
  // Two Add props of level 1 merge into the one that was on the board. The dragged prop leaves the
  // tray list, so inTray must not be used from here on.
  ASSERT_TRUE(operations->DragProp(inTray, Slot(PropSlotType::Top, 7)));
  EXPECT_EQ(onBoard.level, 2);
  EXPECT_EQ(field->bottomPropList, std::vector<Prop*>{&other});
  // Different kinds cannot merge, so the two props trade places and the Add prop goes to the tray
  // slot the other came from.
  EXPECT_TRUE(operations->DragProp(other, Slot(PropSlotType::Top, 7)));
  EXPECT_EQ(Slot(PropSlotType::Top, 7).curProp, &other);
  EXPECT_EQ(Slot(PropSlotType::Bottom, 1).curProp, &onBoard);
  // The prop already sits in this slot, so there is nothing to do and the drag reports failure.
  EXPECT_FALSE(operations->DragProp(other, Slot(PropSlotType::Top, 7)));
  Play(0.3);
  EXPECT_EQ(other.propState, PropState::Normal);
}

// A greedy turn buys through the panels' handlers (their sounds, the mission count and the
// claim's tip show up) and leaves no pop-up open for the board.
TEST_F(GameOperationsTest, AGreedyTurnPlaysThroughThePanelsAndClosesThem) {
  // Enough for several props at 5, 6 and a little more, so at least three get bought and the
  // mission is fulfilled in the first turn.
  SetGold(150);
  GreedyStrategy strategy(*operations);
  strategy.Act();
  const Strings sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "NewProp"), sounds.end());
  EXPECT_GE(Mission().curValue.AsDouble(), 3);
  EXPECT_EQ(ShownPopups(), Strings{});
  // The next tick lights the mission's alert dot; the panel's first opening makes the rows,
  // whose buttons work from the next frame on, so the claim comes one turn later.
  for (int turn = 0; turn < 3; ++turn) {
    Play(0.5);
    strategy.Act();
  }
  EXPECT_EQ(Mission().missionState, MissionState::Clear);
  const Strings tips = TakeTips();
  EXPECT_NE(std::find(tips.begin(), tips.end(), "金币+50.00"), tips.end());
  EXPECT_EQ(ShownPopups(), Strings{});
}

}  // namespace
}  // namespace sim_test
