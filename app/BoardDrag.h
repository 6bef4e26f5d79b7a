#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/DriverCommands.h"
#include "game/core/GameEnums.h"

/// A slot as a scenario names it: `top:N` (board) or `bottom:N` (tray).
struct SlotName {
  PropSlotType row = PropSlotType::Top;
  int index = 0;
};

/// The slot that `text` names, or none when it is not `top:N` or `bottom:N` with N ≥ 0.
std::optional<SlotName> ReadSlotName(std::string_view text);
std::string ToText(SlotName slot);

/// Drags the prop of slot `from` onto slot `to` the way a finger does: pointer events at the
/// slots' screen points go through the event system, the prop's gesture and the slots'
/// triggers over several frames, then frames run until the props involved have settled.
/// Fails, without touching the board, on a slot out of range, an empty `from`, a paused game
/// or no camera; fails after the attempt when the prop did not follow the pointer or did not
/// settle in time.
CommandError DragProp(DriverTarget& target, SlotName from, SlotName to);
