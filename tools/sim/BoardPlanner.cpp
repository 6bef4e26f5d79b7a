#include "tools/sim/BoardPlanner.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "game/board/GamePlay.h"
#include "game/board/LightSource.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/PlayerData.h"
#include "tools/sim/GameOperations.h"

namespace {

// Merges chain (two level-2 props made from four level-1 ones merge again); a board of 43
// slots never needs more in one go.
constexpr int kMaxMerges = 64;
// A drag must raise the gold of a launch by more than this share, so rounding never makes
// the player shuffle two props back and forth.
constexpr double kMinGain = 1e-6;

bool IsBoardSlot(int slot) { return slot < BoardModel::kCells; }

int NearestColumn(float x, const std::vector<PropSlot*>& topSlots) {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int column = 0; column < BoardModel::kColumns && column < static_cast<int>(topSlots.size()); ++column) {
    const float distance = std::abs(topSlots[static_cast<size_t>(column)]->transform().position().x - x);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = column;
    }
  }
  return best;
}

}  // namespace

BoardPlanner::Snapshot BoardPlanner::Take() const {
  GamePlay& field = operations.Field();
  Snapshot snapshot;
  snapshot.slotProp.fill(-1);
  auto fill = [&snapshot](const std::vector<PropSlot*>& row, int first, int count) {
    for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) {
      PropSlot* slot = row[static_cast<size_t>(i)];
      snapshot.slots[static_cast<size_t>(first + i)] = slot;
      if (!slot->curProp) continue;
      snapshot.slotProp[static_cast<size_t>(first + i)] = static_cast<int>(snapshot.props.size());
      snapshot.props.push_back(PlannedProp::Of(*slot->curProp));
    }
  };
  fill(field.topPropSlotList, 0, BoardModel::kCells);
  fill(field.bottomPropSlotList, BoardModel::kCells, kTraySlots);
  for (const LightSource* source : field.sourceList) {
    snapshot.lightColumns.push_back(NearestColumn(source->transform().position().x, field.topPropSlotList));
  }
  snapshot.beamValue = operations.Player().FinalBaseInCome();
  return snapshot;
}

BoardModel BoardPlanner::Model(const Snapshot& snapshot) const {
  BoardModel model;
  for (int cell = 0; cell < BoardModel::kCells; ++cell) {
    const int prop = snapshot.slotProp[static_cast<size_t>(cell)];
    model.cells[static_cast<size_t>(cell)] = prop >= 0 ? &snapshot.props[static_cast<size_t>(prop)] : nullptr;
  }
  model.lightColumns = snapshot.lightColumns;
  model.beamValue = snapshot.beamValue;
  return model;
}

std::vector<int64_t> BoardPlanner::Signature(const Snapshot& snapshot) const {
  std::vector<int64_t> signature;
  for (int prop : snapshot.slotProp) {
    signature.push_back(prop < 0 ? -1 : int64_t{snapshot.props[static_cast<size_t>(prop)].propId} << 32 |
                                            snapshot.props[static_cast<size_t>(prop)].level);
  }
  signature.insert(signature.end(), snapshot.lightColumns.begin(), snapshot.lightColumns.end());
  int64_t bits = 0;
  std::memcpy(&bits, &snapshot.beamValue.coefficient, sizeof bits);
  signature.push_back(bits);
  signature.push_back(snapshot.beamValue.magnitude);
  return signature;
}

// The survivor of a merge stays where it is, one level up. Of two board props the one whose
// place pays more with the merged prop in it survives; a tray prop always goes onto the board
// prop, and of two tray props the later one is dragged.
bool BoardPlanner::MergeOnce() {
  const Snapshot snapshot = Take();
  for (int a = 0; a < kSlots; ++a) {
    const int pa = snapshot.slotProp[static_cast<size_t>(a)];
    if (pa < 0) continue;
    for (int b = a + 1; b < kSlots; ++b) {
      const int pb = snapshot.slotProp[static_cast<size_t>(b)];
      if (pb < 0 || !snapshot.props[static_cast<size_t>(pa)].CanMerge(snapshot.props[static_cast<size_t>(pb)])) {
        continue;
      }
      int target = a, source = b;
      if (IsBoardSlot(b)) {
        BoardModel keepA = Model(snapshot), keepB = Model(snapshot);
        const PlannedProp upA = snapshot.props[static_cast<size_t>(pa)].Upgraded();
        const PlannedProp upB = snapshot.props[static_cast<size_t>(pb)].Upgraded();
        keepA.cells[static_cast<size_t>(a)] = &upA;
        keepA.cells[static_cast<size_t>(b)] = nullptr;
        keepB.cells[static_cast<size_t>(b)] = &upB;
        keepB.cells[static_cast<size_t>(a)] = nullptr;
        if (keepB.Payout() > keepA.Payout()) std::swap(target, source);
      }
      const int moved = snapshot.slotProp[static_cast<size_t>(source)];
      return operations.DragProp(*snapshot.props[static_cast<size_t>(moved)].live,
                                 *snapshot.slots[static_cast<size_t>(target)]);
    }
  }
  return false;
}

bool BoardPlanner::ImproveOnce() {
  const Snapshot snapshot = Take();
  BoardModel model = Model(snapshot);
  const BigNumber current = model.Payout();
  BigNumber best = current + current * kMinGain;
  int bestFrom = -1, bestTo = -1;
  auto propAt = [&snapshot](int slot) -> const PlannedProp* {
    const int prop = snapshot.slotProp[static_cast<size_t>(slot)];
    return prop >= 0 ? &snapshot.props[static_cast<size_t>(prop)] : nullptr;
  };
  for (int a = 0; a < BoardModel::kCells; ++a) {
    if (!snapshot.slots[static_cast<size_t>(a)]) continue;
    for (int b = a + 1; b < kSlots; ++b) {
      if (!snapshot.slots[static_cast<size_t>(b)] || (!propAt(a) && !propAt(b))) continue;
      const PlannedProp* atA = model.cells[static_cast<size_t>(a)];
      model.cells[static_cast<size_t>(a)] = propAt(b);
      if (IsBoardSlot(b)) model.cells[static_cast<size_t>(b)] = atA;
      const BigNumber payout = model.Payout();
      model.cells[static_cast<size_t>(a)] = atA;
      if (IsBoardSlot(b)) model.cells[static_cast<size_t>(b)] = propAt(b);
      if (payout > best) {
        best = payout;
        bestFrom = a;
        bestTo = b;
      }
    }
  }
  return bestFrom >= 0 && Exchange(snapshot, bestFrom, bestTo);
}

bool BoardPlanner::Exchange(const Snapshot& snapshot, int from, int to) {
  const int prop = snapshot.slotProp[static_cast<size_t>(from)];
  if (prop >= 0) {
    return operations.DragProp(*snapshot.props[static_cast<size_t>(prop)].live, *snapshot.slots[static_cast<size_t>(to)]);
  }
  const int other = snapshot.slotProp[static_cast<size_t>(to)];
  return operations.DragProp(*snapshot.props[static_cast<size_t>(other)].live, *snapshot.slots[static_cast<size_t>(from)]);
}

void BoardPlanner::Arrange(int maxMoves) {
  if (arranged && Signature(Take()) == *arranged) return;
  int merges = 0;
  while (merges < kMaxMerges && MergeOnce()) ++merges;
  int moves = 0;
  while (moves < maxMoves && ImproveOnce()) ++moves;
  // A move budget that ran out leaves improvements for the next call.
  if (moves < maxMoves) {
    arranged = Signature(Take());
  } else {
    arranged.reset();
  }
}
