#pragma once

class Prop;
class PropSlot;

/// What dropping a dragged prop does, decided by the slot it came from and the slot under it.
enum class DropOutcome {
  ReturnHome,      ///< dropped outside every slot or back on its own slot: glides back
  MoveInRow,       ///< onto an empty slot of its own row
  MoveAcrossRows,  ///< onto an empty slot of the other row
  Merge,           ///< onto an equal prop (same id and level), in either row
  SwapInRow,       ///< onto another prop of its own row
  SwapAcrossRows,  ///< onto another prop of the other row
};

/// `cur` is the dragged prop's own slot, `tgt` the slot under it (none outside every slot).
/// Two slots are the same when type and index agree.
DropOutcome ClassifyDrop(const Prop& dragged, const PropSlot& cur, const PropSlot* tgt);
