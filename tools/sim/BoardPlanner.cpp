#include "tools/sim/BoardPlanner.h"

#include <cmath>
#include <algorithm>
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
// A new layout must raise the gold of a launch by more than this share, so that the player
// never reshuffles props for layouts that pay about the same.
constexpr double kMinGain = 1e-3;
// The layout search: candidate swaps per search, and the temperature at its start and end: a
// swap that lowers the payout by that share of the payout is taken with a chance of 1 in e.
constexpr int kSearchSteps = 5000;
constexpr double kStartTemperature = 0.3;
constexpr double kEndTemperature = 3e-4;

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
  snapshot.layout.fill(-1);
  auto fill = [&snapshot](const std::vector<PropSlot*>& row, int first, int count) {
    for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) {
      PropSlot* slot = row[static_cast<size_t>(i)];
      snapshot.slots[static_cast<size_t>(first + i)] = slot;
      if (!slot->curProp) continue;
      snapshot.layout[static_cast<size_t>(first + i)] = static_cast<int>(snapshot.props.size());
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

BoardModel BoardPlanner::Model(const Snapshot& snapshot, const Layout& layout) const {
  BoardModel model;
  for (int cell = 0; cell < BoardModel::kCells; ++cell) {
    const int prop = layout[static_cast<size_t>(cell)];
    model.cells[static_cast<size_t>(cell)] = prop >= 0 ? &snapshot.props[static_cast<size_t>(prop)] : nullptr;
  }
  model.lightColumns = snapshot.lightColumns;
  model.beamValue = snapshot.beamValue;
  return model;
}

std::vector<int64_t> BoardPlanner::Signature(const Snapshot& snapshot) const {
  std::vector<int64_t> signature;
  for (int prop : snapshot.layout) {
    signature.push_back(prop < 0 ? -1 : int64_t{snapshot.props[static_cast<size_t>(prop)].propId} << 32 |
                                            snapshot.props[static_cast<size_t>(prop)].level);
  }
  signature.insert(signature.end(), snapshot.lightColumns.begin(), snapshot.lightColumns.end());
  // Adders weigh less against multipliers as the beam value grows; a search each time it
  // doubles follows that.
  const double value = snapshot.beamValue.AsDouble();
  signature.push_back(value > 0 ? std::ilogb(value) : 0);
  return signature;
}

// The survivor of a merge stays where it is, one level up. Of two board props the one whose
// place pays more with the merged prop in it survives; a tray prop always goes onto the board
// prop, and of two tray props the later one is dragged.
bool BoardPlanner::MergeOnce() {
  const Snapshot snapshot = Take();
  for (int a = 0; a < kSlots; ++a) {
    const int pa = snapshot.layout[static_cast<size_t>(a)];
    if (pa < 0) continue;
    for (int b = a + 1; b < kSlots; ++b) {
      const int pb = snapshot.layout[static_cast<size_t>(b)];
      if (pb < 0 || !snapshot.props[static_cast<size_t>(pa)].CanMerge(snapshot.props[static_cast<size_t>(pb)])) {
        continue;
      }
      int target = a, source = b;
      if (IsBoardSlot(b)) {
        BoardModel keepA = Model(snapshot, snapshot.layout), keepB = Model(snapshot, snapshot.layout);
        const PlannedProp upA = snapshot.props[static_cast<size_t>(pa)].Upgraded();
        const PlannedProp upB = snapshot.props[static_cast<size_t>(pb)].Upgraded();
        keepA.cells[static_cast<size_t>(a)] = &upA;
        keepA.cells[static_cast<size_t>(b)] = nullptr;
        keepB.cells[static_cast<size_t>(b)] = &upB;
        keepB.cells[static_cast<size_t>(a)] = nullptr;
        if (keepB.Payout() > keepA.Payout()) std::swap(target, source);
      }
      const int moved = snapshot.layout[static_cast<size_t>(source)];
      return operations.DragProp(*snapshot.props[static_cast<size_t>(moved)].live,
                                 *snapshot.slots[static_cast<size_t>(target)]);
    }
  }
  return false;
}

BoardPlanner::Layout BoardPlanner::Search(const Snapshot& snapshot) {
  BoardModel model = Model(snapshot, snapshot.layout);
  const double present = model.Payout().AsDouble();
  Layout layout = snapshot.layout, best = layout;
  double value = present, bestValue = present;
  double temperature = kStartTemperature;
  const double cooling = std::pow(kEndTemperature / kStartTemperature, 1.0 / kSearchSteps);
  std::uniform_int_distribution<int> boardSlot(0, BoardModel::kCells - 1), anySlot(0, kSlots - 1);
  std::uniform_real_distribution<double> chance(0, 1);
  auto place = [&](int slot) {
    if (!IsBoardSlot(slot)) return;
    const int prop = layout[static_cast<size_t>(slot)];
    model.cells[static_cast<size_t>(slot)] = prop >= 0 ? &snapshot.props[static_cast<size_t>(prop)] : nullptr;
  };
  for (int step = 0; step < kSearchSteps; ++step, temperature *= cooling) {
    const int a = boardSlot(random), b = anySlot(random);
    if (a == b || !snapshot.slots[static_cast<size_t>(b)] ||
        (layout[static_cast<size_t>(a)] < 0 && layout[static_cast<size_t>(b)] < 0)) {
      continue;
    }
    std::swap(layout[static_cast<size_t>(a)], layout[static_cast<size_t>(b)]);
    place(a);
    place(b);
    const double candidate = model.Payout().AsDouble();
    if (candidate >= value || chance(random) < std::exp((candidate / value - 1) / temperature)) {
      value = candidate;
      if (value > bestValue) {
        bestValue = value;
        best = layout;
      }
    } else {
      std::swap(layout[static_cast<size_t>(a)], layout[static_cast<size_t>(b)]);
      place(a);
      place(b);
    }
  }
  return bestValue > present * (1 + kMinGain) ? best : snapshot.layout;
}

void BoardPlanner::MoveTo(Snapshot& snapshot, const Layout& target) {
  Layout& now = snapshot.layout;
  auto dragInto = [&](int slot, int prop) {
    const int from = static_cast<int>(std::find(now.begin(), now.end(), prop) - now.begin());
    if (!operations.DragProp(*snapshot.props[static_cast<size_t>(prop)].live, *snapshot.slots[static_cast<size_t>(slot)])) {
      return;
    }
    std::swap(now[static_cast<size_t>(slot)], now[static_cast<size_t>(from)]);
  };
  for (int cell = 0; cell < BoardModel::kCells; ++cell) {
    const int wanted = target[static_cast<size_t>(cell)];
    if (wanted >= 0 && now[static_cast<size_t>(cell)] != wanted) dragInto(cell, wanted);
  }
  // Props the board no longer wants go to free tray slots; there are enough, since every
  // prop had a place in the target layout.
  for (int cell = 0; cell < BoardModel::kCells; ++cell) {
    const int unwanted = now[static_cast<size_t>(cell)];
    if (unwanted < 0 || target[static_cast<size_t>(cell)] >= 0) continue;
    const auto free = std::find(now.begin() + BoardModel::kCells, now.end(), -1);
    if (free == now.end()) return;
    dragInto(static_cast<int>(free - now.begin()), unwanted);
  }
}

void BoardPlanner::Arrange() {
  int merges = 0;
  while (merges < kMaxMerges && MergeOnce()) ++merges;
  Snapshot snapshot = Take();
  const std::vector<int64_t> signature = Signature(snapshot);
  if (arranged && signature == *arranged) return;
  const Layout target = Search(snapshot);
  if (target != snapshot.layout) MoveTo(snapshot, target);
  arranged = Signature(Take());
}
