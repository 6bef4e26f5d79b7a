/*
 * Plays the board from start-up through purchases to a level reset and checks the slots, the two
 * row lists and the save strings against each other. Saved rows are put into the prefs, and level
 * tables edited, before the game starts, so that start-up sees them. After that, props are put
 * down by hand with Place and the play field is asked to buy, save or reset. Results that take
 * time, such as a flash ending or a beam appearing, are checked only after Play has moved the
 * clock on.
 */
#include <algorithm>

#include "BoardFixture.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"
#include "game/board/Prop.h"
#include "game/board/PropFeedback.h"
#include "game/board/PropSlot.h"
#include "game/board/SlotFlash.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/LevelLimit.h"
#include "game/core/PlayerData.h"

namespace board_test {
namespace {

constexpr PropSlotType T = PropSlotType::Top;
constexpr PropSlotType B = PropSlotType::Bottom;

class GamePlayTest : public BoardTest {
 protected:
  void Quiet() {
    StartGame();
    QuietBoard();
  }
  // Counts through the row lists and not the slots, so a prop missing from its list is missing
  // here too.
  int CountOf(int propId) const {
    int n = 0;
    for (const auto* list : {&gamePlay->topPropList, &gamePlay->bottomPropList}) {
      n += static_cast<int>(std::count_if(list->begin(), list->end(), [&](const Prop* p) { return p->propId == propId; }));
    }
    return n;
  }
  bool HasWarningContaining(const std::string& text) {
    const auto lines = TakeWarnings();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(GamePlayTest, StartUpBuildsSlotsAndRestoresSavedProps) {
  // A saved piece is slot, prop id and level, closed by a bar: 3,2,4| is prop 2 (kMulti) at level
  // 4 on slot 3.
  engine.Prefs().SetString("topSlotInfo", "3,2,4|");
  engine.Prefs().SetString("bottomSlotInfo", "17,1,1|0,3,2|");
  StartGame();
  ASSERT_EQ(gamePlay->topPropSlotList.size(), 25u);
  ASSERT_EQ(gamePlay->bottomPropSlotList.size(), 18u);
  EXPECT_EQ(gamePlay->topPropSlotList[24]->gameObject().name(), "Top : 24");
  EXPECT_EQ(gamePlay->bottomPropSlotList[5]->gameObject().name(), "Bottom : 5");
  const Prop& top = *Slot(T, 3).curProp;
  EXPECT_EQ(top.propId, kMulti);
  EXPECT_EQ(top.level, 4);
  // A restored prop needs the value of its level as well: level 4 is the base value plus three
  // steps.
  EXPECT_FLOAT_EQ(top.multiValue, 5);
  EXPECT_NEAR(top.transform().position().y, Slot(T, 3).transform().position().y, 1e-4f);
  EXPECT_FALSE(Slot(T, 3).slotBg->enabled());
  EXPECT_EQ(Slot(B, 17).curProp->propId, kAdd);
  // The slots are made in index order, so the restored row lists follow the slot order.
  EXPECT_EQ(gamePlay->GetBottomSlotSaveStr(), "0,3,2|17,1,1|");
  // The addresses are compared, so the play field has to point into the loaded table and not hold
  // a copy of the row.
  EXPECT_EQ(gamePlay->curLevelDBData, &data->levelDB.dataList[0]);
  EXPECT_EQ(gamePlay->scattePropIdList, (std::vector<int>{kScatte, kScatteThird}));
}

TEST_F(GamePlayTest, UnusableSavedPiecesAreSkippedAndTheRestLoads) {
  // Slot 4 names an unknown prop, 30 and -1 lie outside 0 to 24, and slot 5 has level 0. The good
  // piece for slot 6 comes last, so loading has to go on past the bad ones.
  engine.Prefs().SetString("topSlotInfo", "3,1,2|4,99,1|30,1,1|5,2,0|-1,1,1|6,2,1|");
  // 18 is the first index past the tray, which runs from 0 to 17.
  engine.Prefs().SetString("bottomSlotInfo", "18,1,1|2,1,1|");
  StartGame();
  const auto lines = TakeWarnings();
  for (const char* expected : {"Top slot 4 holds prop 99", "Top slot 30", "Top slot 5 holds prop 2 at level 0",
                               "Top slot -1", "Bottom slot 18"}) {
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(expected) != std::string::npos; }),
              1)
        << expected;
  }
  EXPECT_EQ(gamePlay->GetTopSlotSaveStr(), "3,1,2|6,2,1|");
  EXPECT_EQ(gamePlay->GetBottomSlotSaveStr(), "2,1,1|");
}

// A level the game never wrote would otherwise be stepped up one level at a time during start-up.
TEST_F(GamePlayTest, AHugeSavedPropLevelIsClampedAtStartUp) {
  // This is the largest 32-bit int, so it still reads as a number and the clamp has to catch it.
  engine.Prefs().SetString("topSlotInfo", "3,2,2147483647|");
  StartGame();
  EXPECT_TRUE(HasWarningContaining("level " + std::to_string(maxStoredLevel) + " is used"));
  EXPECT_EQ(Slot(T, 3).curProp->level, maxStoredLevel);
}

TEST_F(GamePlayTest, SaveStringsKeepTheOrderOfArrival) {
  Quiet();
  EXPECT_EQ(gamePlay->GetTopSlotSaveStr(), "");
  // Slot 7 is filled before slot 2, and the string keeps that order because it follows the row
  // list and not the slot index.
  Place(T, 7, kAdd, 1);
  Place(T, 2, kMulti, 3);
  EXPECT_EQ(gamePlay->GetTopSlotSaveStr(), "7,1,1|2,2,3|");
  EXPECT_EQ(gamePlay->GetBottomSlotSaveStr(), "");
  player->SaveCurPropInfo();
  EXPECT_EQ(engine.Prefs().GetString("topSlotInfo"), "7,1,1|2,2,3|");
}

TEST_F(GamePlayTest, PurchaseFillsTheLowestEmptyTraySlotUntilTheTrayIsFull) {
  Quiet();
  for (int i = 0; i < 18; ++i) {
    // Leaves slots 0 and 3 open, so 16 props lie in the tray and two purchases fill it.
    if (i != 0 && i != 3) Place(B, i, kAdd);
  }
  EXPECT_TRUE(gamePlay->CanAddNewBaseProp());
  Prop* first = gamePlay->AddNewBaseProp();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->curPropSlot, &Slot(B, 0));
  EXPECT_EQ(first->level, 1);
  EXPECT_NEAR(first->transform().position().x, Slot(B, 0).transform().position().x, 1e-4f);
  EXPECT_EQ(gamePlay->bottomPropList.back(), first);
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), 1);
  // It grows into its slot, which flashes; both are at rest a moment later.
  const Transform& look = first->feedback->transform();
  // No frame has run since the purchase, so the growth is still near its start.
  EXPECT_LT(look.localScale().x, 0.5f);
  EXPECT_TRUE(Slot(B, 0).flash->gameObject().activeSelf());
  Play(0.4);
  EXPECT_EQ(look.localScale(), Vector3::One());
  EXPECT_FALSE(Slot(B, 0).flash->gameObject().activeSelf());

  EXPECT_TRUE(gamePlay->CanAddNewBaseProp());  // 17 props: one slot left, whatever its index
  EXPECT_EQ(gamePlay->AddNewBaseProp()->curPropSlot, &Slot(B, 3));
  EXPECT_FALSE(gamePlay->CanAddNewBaseProp());
  // A full tray gives null, and the mission count below stays at 2 because a refused purchase
  // isn't counted.
  EXPECT_EQ(gamePlay->AddNewBaseProp(), nullptr);
  EXPECT_EQ(gamePlay->bottomPropList.size(), 18u);
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), 2);
}

TEST_F(GamePlayTest, PurchasesNeverRaiseTheSplitPropsAboveFive) {
  tables.levelDB.dataList[0].proparray = {kScatte, kAdd};
  Quiet();
  for (int i = 0; i < 4; ++i) Place(T, i, kScatte);
  Place(B, 0, kScatteThird);  // both rows count
  while (gamePlay->CanAddNewBaseProp()) ASSERT_NE(gamePlay->AddNewBaseProp(), nullptr);
  EXPECT_EQ(gamePlay->GetScattePropCount(), 5);
  // The fifth split prop has another id, kScatteThird, so kScatte alone stays at 4 and the other
  // 17 tray slots hold kAdd.
  EXPECT_EQ(CountOf(kScatte), 4);
  EXPECT_EQ(CountOf(kAdd), 17);
  EXPECT_TRUE(HasWarningContaining("分散道具超过上限了 5"));
}

TEST_F(GamePlayTest, WithFourSplitPropsOnePurchaseMayAddTheFifth) {
  tables.levelDB.dataList[0].proparray = {kScatte, kAdd};
  Quiet();
  for (int i = 0; i < 4; ++i) Place(T, i, kScatte);
  while (gamePlay->CanAddNewBaseProp()) gamePlay->AddNewBaseProp();
  EXPECT_EQ(gamePlay->GetScattePropCount(), 5);  // 18 draws of a 50 % pick: the fifth comes
}

TEST_F(GamePlayTest, LevelOfOnlySplitPropsAtTheLimitRefusesThePurchase) {
  tables.levelDB.dataList[0].proparray = {kScatte};
  Quiet();
  // The limit is reached and the level offers no other prop, so the purchase is refused although
  // all 18 tray slots are empty.
  for (int i = 0; i < 5; ++i) Place(T, i, kScatte);
  EXPECT_FALSE(gamePlay->CanAddNewBaseProp());
  EXPECT_EQ(gamePlay->AddNewBaseProp(), nullptr);
  EXPECT_TRUE(gamePlay->bottomPropList.empty());
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), 0);
}

TEST_F(GamePlayTest, LevelResetClearsTheFieldAndTheNextLevelBringsItsLightBack) {
  StartGame();
  Place(T, 7, kAdd);
  Place(T, 12, kScatte);
  Place(B, 4, kMulti);
  // Lets the light spread first; without beams on the field, an empty light list after the reset
  // would prove nothing.
  Play(0.3);
  ASSERT_FALSE(gamePlay->lightList.empty());
  gamePlay->NextLevelResetGamePlay();
  EXPECT_EQ(gamePlay->GetTopSlotSaveStr(), "");
  EXPECT_EQ(gamePlay->GetBottomSlotSaveStr(), "");
  for (PropSlotType row : {T, B}) {
    for (int i = 0; i < (row == T ? 25 : 18); ++i) {
      EXPECT_TRUE(Slot(row, i).IsEmpty());
      EXPECT_TRUE(Slot(row, i).slotBg->enabled());
    }
  }
  EXPECT_TRUE(gamePlay->sourceList.empty());
  EXPECT_TRUE(gamePlay->lightList.empty());
  // The lists are empty at once, but the children of the roots are counted after a frame, which
  // gives their removal time to take effect.
  Play(1.0 / 30);
  EXPECT_EQ(gamePlay->lightRoot->childCount(), 0);
  EXPECT_EQ(gamePlay->propRoot->childCount(), 0);
  EXPECT_EQ(gamePlay->topPropSlotList.size(), 25u);

  // The board is cleared first and the player moves on second. This second call selects the next
  // level row and sets up its light source; the beam follows a few frames later.
  player->NextLevelResetPlayerData();
  EXPECT_EQ(gamePlay->curLevelDBData, &data->levelDB.dataList[1]);
  ASSERT_EQ(gamePlay->sourceList.size(), 1u);
  Play(0.1);
  EXPECT_EQ(gamePlay->lightList.size(), 1u);
  EXPECT_TRUE(gamePlay->AddNewBaseProp() != nullptr);
}

}  // namespace
}  // namespace board_test
