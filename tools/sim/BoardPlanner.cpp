#include "tools/sim/BoardPlanner.h"

#include <algorithm>
#include <cmath>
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
  auto fill = [&snapshot](const std::vector<PropSlot*>& row, size_t first, size_t count) {
    for (size_t i = 0; i < count && i < row.size(); ++i) {
      PropSlot* slot = row[i];
      snapshot.slots[first + i] = slot;
      if (!slot->curProp) continue;
      snapshot.layout[first + i] = static_cast<int>(snapshot.props.size());
      snapshot.props.push_back(PlannedProp::Of(*slot->curProp));
    }
  };
  fill(field.topPropSlotList, 0, kBoardSlots);
  fill(field.bottomPropSlotList, kBoardSlots, kTraySlots);
  for (const LightSource* source : field.sourceList) {
    snapshot.lightColumns.push_back(NearestColumn(source->transform().position().x, field.topPropSlotList));
  }
  snapshot.beamValue = operations.Player().FinalBaseInCome();
  return snapshot;
}

const PlannedProp* BoardPlanner::PropAt(const Snapshot& snapshot, const Layout& layout, size_t slot) {
  const int prop = layout[slot];
  return prop >= 0 ? &snapshot.props[static_cast<size_t>(prop)] : nullptr;
}

BoardModel BoardPlanner::Model(const Snapshot& snapshot, const Layout& layout) {
  BoardModel model;
  for (size_t cell = 0; cell < kBoardSlots; ++cell) model.cells[cell] = PropAt(snapshot, layout, cell);
  model.lightColumns = snapshot.lightColumns;
  model.beamValue = snapshot.beamValue;
  return model;
}

std::vector<int64_t> BoardPlanner::Signature(const Snapshot& snapshot) {
  std::vector<int64_t> signature;
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const PlannedProp* prop = PropAt(snapshot, snapshot.layout, slot);
    signature.push_back(prop ? int64_t{prop->propId} << 32 | prop->level : -1);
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
  for (size_t a = 0; a < kSlots; ++a) {
    const PlannedProp* first = PropAt(snapshot, snapshot.layout, a);
    for (size_t b = a + 1; first && b < kSlots; ++b) {
      const PlannedProp* second = PropAt(snapshot, snapshot.layout, b);
      if (!second || !first->CanMerge(*second)) continue;
      const PlannedProp* source = second;
      size_t target = a;
      if (b < kBoardSlots) {
        BoardModel keepFirst = Model(snapshot, snapshot.layout), keepSecond = keepFirst;
        const PlannedProp firstUp = first->Upgraded(), secondUp = second->Upgraded();
        keepFirst.cells[a] = &firstUp;
        keepFirst.cells[b] = nullptr;
        keepSecond.cells[a] = nullptr;
        keepSecond.cells[b] = &secondUp;
        if (keepSecond.Payout() > keepFirst.Payout()) {
          source = first;
          target = b;
        }
      }
      return operations.DragProp(*source->live, *snapshot.slots[target]);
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
  std::uniform_int_distribution<size_t> boardSlot(0, kBoardSlots - 1), anySlot(0, kSlots - 1);
  std::uniform_real_distribution<double> chance(0, 1);
  auto exchange = [&](size_t a, size_t b) {
    std::swap(layout[a], layout[b]);
    model.cells[a] = PropAt(snapshot, layout, a);
    if (b < kBoardSlots) model.cells[b] = PropAt(snapshot, layout, b);
  };
  for (int step = 0; step < kSearchSteps; ++step, temperature *= cooling) {
    const size_t a = boardSlot(random), b = anySlot(random);
    if (a == b || !snapshot.slots[a] || !snapshot.slots[b] || (layout[a] < 0 && layout[b] < 0)) continue;
    exchange(a, b);
    const double candidate = model.Payout().AsDouble();
    if (candidate < value && chance(random) >= std::exp((candidate / value - 1) / temperature)) {
      exchange(a, b);
      continue;
    }
    value = candidate;
    if (value > bestValue) {
      bestValue = value;
      best = layout;
    }
  }
  return bestValue > present * (1 + kMinGain) ? best : snapshot.layout;
}

bool BoardPlanner::DragInto(Snapshot& snapshot, size_t slot, int prop) {
  Layout& now = snapshot.layout;
  const auto from = static_cast<size_t>(std::find(now.begin(), now.end(), prop) - now.begin());
  if (!operations.DragProp(*snapshot.props[static_cast<size_t>(prop)].live, *snapshot.slots[slot])) return false;
  std::swap(now[slot], now[from]);
  return true;
}

void BoardPlanner::MoveTo(Snapshot& snapshot, const Layout& target) {
  Layout& now = snapshot.layout;
  for (size_t cell = 0; cell < kBoardSlots; ++cell) {
    if (target[cell] >= 0 && now[cell] != target[cell]) DragInto(snapshot, cell, target[cell]);
  }
  // Props the board no longer wants go to free tray slots; there are enough, since every prop
  // had a place in the target layout.
  for (size_t cell = 0; cell < kBoardSlots; ++cell) {
    if (now[cell] < 0 || target[cell] >= 0) continue;
    for (size_t tray = kBoardSlots; tray < kSlots; ++tray) {
      if (now[tray] < 0 && snapshot.slots[tray]) {
        DragInto(snapshot, tray, now[cell]);
        break;
      }
    }
  }
}

void BoardPlanner::Arrange() {
  int merges = 0;
  while (merges < kMaxMerges && MergeOnce()) ++merges;
  Snapshot snapshot = Take();
  if (arranged && Signature(snapshot) == *arranged) return;
  const Layout target = Search(snapshot);
  if (target != snapshot.layout) MoveTo(snapshot, target);
  arranged = Signature(Take());
}
