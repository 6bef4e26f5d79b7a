/*
 * Checks the board simulation at two levels: the payout BoardModel computes for boards laid out by
 * hand, and the moves BoardPlanner makes in a running game. The payout cases put PlannedProp
 * constants straight into the model's cells. The planner tests place real props through Restore,
 * call Arrange and then look at the resulting slots, lists and levels.
 */
#include <gtest/gtest.h>

#include <map>

#include "SimFixture.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/PlayerData.h"
#include "tools/sim/BoardModel.h"
#include "tools/sim/BoardPlanner.h"

namespace sim_test {
namespace {

PlannedProp Planned(PropType type, float add, float multi, float fission) {
  PlannedProp prop;
  prop.type = type;
  prop.knownType = true;
  prop.values = {add, multi, fission};
  return prop;
}

// Kept at namespace scope because the payout cases store pointers to them.
const PlannedProp kAdd2 = Planned(PropType::Add, 2, 0, 0);
const PlannedProp kTimes2 = Planned(PropType::Multi, 0, 2, 0);
const PlannedProp kHalfSplit = Planned(PropType::Scatte, 0, 0, 0.5f);
const PlannedProp kReduce = Planned(PropType::ReduceMulti, -5, 3, 0);

// Cells are numbered row by row from the top: with the five columns that the % 5 below relies on,
// Cell(4, 2) is 22.
int Cell(int row, int column) { return row * BoardModel::kColumns + column; }

struct PayoutCase {
  const char* name;
  std::map<int, const PlannedProp*> cells;
  std::vector<int> lightColumns;
  double payout;
};

// One beam of value 1 per light source; rows count from the top, so a beam starts below row 4.
TEST(BoardModelTest, PayoutFollowsTheBeamsThroughTheProps) {
  // Some payouts traced: multiplying first gives 1 x 2 + 2 = 4. The reducer gives 1 - 5 = -4,
  // raised to 1, then x 3 = 3. A split makes three beams of 0.5, so 1.5 in all; doubling one side
  // beam gives 0.5 + 0.5 + 1 = 2, and splitting the middle one again gives 0.5 + 0.5 + 3 x 0.25 =
  // 1.75.
  const std::vector<PayoutCase> cases = {
      {"empty board", {}, {2}, 1},
      {"two light sources", {}, {2, 1}, 2},
      {"adder in the path", {{Cell(4, 2), &kAdd2}}, {2}, 3},
      {"prop beside the path", {{Cell(4, 3), &kAdd2}}, {2}, 1},
      {"add, then multiply and turn right", {{Cell(4, 2), &kAdd2}, {Cell(2, 2), &kTimes2}}, {2}, 6},
      {"multiply, turn right, then add", {{Cell(4, 2), &kTimes2}, {Cell(4, 4), &kAdd2}}, {2}, 4},
      {"turned beams miss props above", {{Cell(4, 2), &kTimes2}, {Cell(3, 4), &kAdd2}}, {2}, 2},
      {"floor of 1 before the factor", {{Cell(4, 2), &kReduce}}, {2}, 3},
      {"split in three", {{Cell(4, 2), &kHalfSplit}}, {2}, 1.5},
      {"side beam of a split turned up", {{Cell(4, 2), &kHalfSplit}, {Cell(4, 3), &kTimes2}}, {2}, 2},
      {"split again further up", {{Cell(4, 2), &kHalfSplit}, {Cell(2, 2), &kHalfSplit}}, {2}, 1.75},
  };
  for (const PayoutCase& c : cases) {
    BoardModel model;
    for (const auto& [cell, prop] : c.cells) model.cells[static_cast<size_t>(cell)] = prop;
    model.lightColumns = c.lightColumns;
    model.beamValue = BigNumber(1);
    EXPECT_NEAR(model.Payout().AsDouble(), c.payout, 1e-6) << c.name;
  }
}

class BoardPlannerTest : public SimGameTest {
 protected:
  void SetUp() override { Start(); }

  // Places a prop by way of the saved data: InitSlotProp builds it from the entry, which is needed
  // only for that call and then erased. The slot must hold a prop afterwards, as curProp is
  // dereferenced.
  Prop& Restore(PropSlotType row, int index, int propId, int level) {
    auto& saved = row == PropSlotType::Top ? player->topSlotInfoDic : player->bottomSlotInfoDic;
    saved[index] = SlotInfo(propId, level);
    Slot(row, index).InitSlotProp();
    saved.erase(index);
    return *Slot(row, index).curProp;
  }
};

// The one light source stands under column 2. The best board puts the adder first and the
// multiplier after it in that column: (1 + 2) x 4.
TEST_F(BoardPlannerTest, StrongPropsGoIntoTheBeamsPathInTheBestOrder) {
  Prop& adder = Restore(PropSlotType::Top, Cell(0, 0), kAdd, 1);
  Prop& multiplier = Restore(PropSlotType::Bottom, 5, kMulti, 5);
  BoardPlanner planner(*operations);
  planner.Arrange();
  ASSERT_EQ(adder.curPropSlot->slotType, PropSlotType::Top);
  ASSERT_EQ(multiplier.curPropSlot->slotType, PropSlotType::Top);
  EXPECT_EQ(adder.curPropSlot->slotIndex % 5, 2) << adder.curPropSlot->slotIndex << " " << multiplier.curPropSlot->slotIndex;
  EXPECT_EQ(multiplier.curPropSlot->slotIndex % 5, 2);
  // A larger index is a lower row, which the rising beam meets first. The multiplier turns beams
  // out of the column, so an adder above it would be missed.
  EXPECT_GT(adder.curPropSlot->slotIndex, multiplier.curPropSlot->slotIndex);
  EXPECT_TRUE(field->bottomPropList.empty());
}

TEST_F(BoardPlannerTest, EqualPropsAreMergedOntoTheBoard) {
  Restore(PropSlotType::Top, Cell(3, 2), kAdd, 1);
  Restore(PropSlotType::Bottom, 0, kAdd, 1);
  Restore(PropSlotType::Bottom, 4, kAdd, 1);
  Restore(PropSlotType::Bottom, 9, kAdd, 1);
  BoardPlanner planner(*operations);
  planner.Arrange();
  // The lists are read after a short stretch of play, which gives the merges time to finish.
  Play(0.1);
  ASSERT_EQ(field->topPropList.size(), 1u);
  EXPECT_TRUE(field->bottomPropList.empty());
  // Four props of level 1 pair up into two of level 2, and those into one of level 3.
  EXPECT_EQ(field->topPropList[0]->level, 3);
}

}  // namespace
}  // namespace sim_test
