#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "tools/sim/BoardModel.h"

class GameOperations;
class PropSlot;

/// How the simulated player keeps the board: merges every pair of equal props, then looks for
/// the layout of its props over board and tray that pays most per launch (a short annealing
/// search from the present layout, with the beams traced through each candidate) and drags
/// the props into it. The search runs again whenever the props, the light sources or the
/// scale of the beam value change.
class BoardPlanner {
 public:
  explicit BoardPlanner(GameOperations& operations) : operations(operations) {}

  void Arrange();

 private:
  static constexpr size_t kBoardSlots = BoardModel::kCells;
  static constexpr size_t kTraySlots = 18;
  static constexpr size_t kSlots = kBoardSlots + kTraySlots;
  using Layout = std::array<int, kSlots>;  // prop index per slot, -1 for an empty one

  // Slots 0 … 24 are the board's, 25 … 42 the tray's.
  struct Snapshot {
    std::vector<PlannedProp> props;         // owns the planned props
    Layout layout{};
    std::array<PropSlot*, kSlots> slots{};  // links to the live slots
    std::vector<int> lightColumns;
    BigNumber beamValue;
  };

  Snapshot Take() const;
  static const PlannedProp* PropAt(const Snapshot& snapshot, const Layout& layout, size_t slot);
  static BoardModel Model(const Snapshot& snapshot, const Layout& layout);
  /// Makes one merge; false when no two props are equal.
  bool MergeOnce();
  /// The best layout found from the present one; the present one when none pays clearly more.
  Layout Search(const Snapshot& snapshot);
  /// Drags props until the board holds `target`: each board slot in turn gets its prop, the
  /// prop it held going where the dragged one came from.
  void MoveTo(Snapshot& snapshot, const Layout& target);
  /// Drags `prop` onto `slot`, which swaps the two slots' contents; false when it did not move.
  bool DragInto(Snapshot& snapshot, size_t slot, int prop);
  static std::vector<int64_t> Signature(const Snapshot& snapshot);

  GameOperations& operations;
  std::mt19937 random{1};
  std::optional<std::vector<int64_t>> arranged;  // signature after the last arrangement
};
