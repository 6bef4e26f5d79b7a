/*
 * Picks a drop's outcome by ordered tests: no slot or the own slot, an empty slot, an equal prop,
 * otherwise a swap.
 */
#include "game/board/PropDrop.h"

#include "game/board/Prop.h"
#include "game/board/PropSlot.h"

DropOutcome ClassifyDrop(const Prop& dragged, const PropSlot& cur, const PropSlot* tgt) {
  if (!tgt || (tgt->slotType == cur.slotType && tgt->slotIndex == cur.slotIndex)) return DropOutcome::ReturnHome;
  const bool sameRow = tgt->slotType == cur.slotType;
  if (tgt->IsEmpty()) return sameRow ? DropOutcome::MoveInRow : DropOutcome::MoveAcrossRows;
  // Equal props merge whichever row they are in.
  if (tgt->curProp->CanMerge(dragged)) return DropOutcome::Merge;
  return sameRow ? DropOutcome::SwapInRow : DropOutcome::SwapAcrossRows;
}
