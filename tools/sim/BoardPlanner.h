#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/sim/BoardModel.h"

class GameOperations;
class PropSlot;

/// How the simulated player keeps the board: merges every pair of equal props, then moves
/// props one drag at a time, each time taking the drag that raises the gold of one launch the
/// most, until no single drag raises it. The tray's props take part: a strong prop in the
/// tray swaps with a weak one on the board.
class BoardPlanner {
 public:
  explicit BoardPlanner(GameOperations& operations) : operations(operations) {}

  /// Merges, then makes up to `maxMoves` improving drags. Does nothing when the board, the
  /// tray, the light sources and the beam value are as they were after the last call.
  void Arrange(int maxMoves);

 private:
  static constexpr int kTraySlots = 18;
  static constexpr int kSlots = BoardModel::kCells + kTraySlots;

  // Slots 0 … 24 are the board's, 25 … 42 the tray's; each holds a prop or none.
  struct Snapshot {
    std::vector<PlannedProp> props;               // owns the planned props
    std::array<int, kSlots> slotProp{};           // index into props, -1 for an empty slot
    std::array<PropSlot*, kSlots> slots{};        // links to the live slots
    std::vector<int> lightColumns;
    BigNumber beamValue;
  };

  Snapshot Take() const;
  BoardModel Model(const Snapshot& snapshot) const;
  /// Makes one merge; false when no two props are equal.
  bool MergeOnce();
  /// Makes the best improving drag; false when none improves.
  bool ImproveOnce();
  /// Drags the prop of slot `from` onto slot `to` (or the prop of `to` onto `from` when `from`
  /// is empty), which swaps their contents.
  bool Exchange(const Snapshot& snapshot, int from, int to);
  std::vector<int64_t> Signature(const Snapshot& snapshot) const;

  GameOperations& operations;
  std::optional<std::vector<int64_t>> arranged;  // signature after the last arrangement
};
