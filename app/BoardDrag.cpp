#include "app/BoardDrag.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "app/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/gesture/DragDropGesture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Camera.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"

namespace {

// A finger rather than the mouse, so that a window's own mouse never mixes into the gesture.
constexpr int kDragPointerId = 1;
// Frames of pointer movement from one slot to the other.
constexpr int kMoveFrames = 8;
// A released prop glides for 0.2 s; the limit leaves ample room for it.
constexpr int kSettleSeconds = 1;

constexpr std::string_view kTop = "top";
constexpr std::string_view kBottom = "bottom";

std::string_view RowName(PropSlotType row) { return row == PropSlotType::Top ? kTop : kBottom; }

const std::vector<PropSlot*>& Slots(const GamePlay& gamePlay, PropSlotType row) {
  return row == PropSlotType::Top ? gamePlay.topPropSlotList : gamePlay.bottomPropSlotList;
}

// The named slot, or none with the reason in `error`.
PropSlot* FindSlot(const GamePlay& gamePlay, SlotName slot, CommandError& error) {
  const std::vector<PropSlot*>& slots = Slots(gamePlay, slot.row);
  if (static_cast<size_t>(slot.index) < slots.size()) return slots[static_cast<size_t>(slot.index)];
  const std::string row(RowName(slot.row));
  error = slots.empty() ? "there are no " + row + " slots"
                        : ToText(slot) + " is out of range: " + row + " slots are 0 to " +
                              std::to_string(slots.size() - 1);
  return nullptr;
}

Vector2 ScreenPoint(const Camera& camera, const PropSlot& slot) {
  return camera.WorldToScreenPoint(slot.transform().position()).XY();
}

void Send(Engine& engine, PointerAction action, Vector2 position) {
  engine.Subsystem<EventSystem>().Inject(PointerEvent{action, kDragPointerId, position, true});
}

bool Held(const Prop& prop) { return prop.drag && prop.drag->IsDragging(); }

// A prop has settled once it is gone (merged away) or at rest: neither held nor gliding.
bool Settled(const GamePlay& gamePlay, uint64_t serial) {
  const Prop* prop = gamePlay.FindProp(serial);
  return !prop || (prop->propState == PropState::Normal && !Held(*prop));
}

bool FollowsPointer(const GamePlay& gamePlay, uint64_t serial) {
  const Prop* prop = gamePlay.FindProp(serial);
  return prop && Held(*prop);
}

// Presses at `start` and moves the pointer to `end` over several frames, leaving it pressed.
// Each event is handled at the start of the next frame, and the physics of that frame reports
// the slot under the prop before the next event arrives. False when the game quit meanwhile.
bool PressAndMove(DriverTarget& target, Vector2 start, Vector2 end) {
  Send(target.engine, PointerAction::Down, start);
  if (!target.loop.RunFrames(1)) return false;
  for (int step = 1; step <= kMoveFrames; ++step) {
    Send(target.engine, PointerAction::Move, start + (end - start) * (static_cast<float>(step) / kMoveFrames));
    if (!target.loop.RunFrames(1)) return false;
  }
  return true;
}

// Runs frames until every prop of `moving` has settled; false when the time limit passed first.
// A game that quits meanwhile ends the wait: the scenario ends with it.
bool RunUntilSettled(DriverTarget& target, const GamePlay& gamePlay, const std::vector<uint64_t>& moving) {
  const int64_t limit = FrameLoop::FramesFor(kSettleSeconds);
  for (int64_t frame = 0; frame < limit; ++frame) {
    if (!target.loop.RunFrames(1)) return true;
    if (std::all_of(moving.begin(), moving.end(), [&](uint64_t serial) { return Settled(gamePlay, serial); })) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<SlotName> ReadSlotName(std::string_view text) {
  for (PropSlotType row : {PropSlotType::Top, PropSlotType::Bottom}) {
    const std::string_view prefix = RowName(row);
    if (!text.starts_with(prefix) || text.size() <= prefix.size() || text[prefix.size()] != ':') continue;
    const std::string_view number = text.substr(prefix.size() + 1);
    int index = 0;
    const auto [stop, failure] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (failure != std::errc() || stop != number.data() + number.size() || index < 0) return std::nullopt;
    return SlotName{row, index};
  }
  return std::nullopt;
}

std::string ToText(SlotName slot) { return std::string(RowName(slot.row)) + ":" + std::to_string(slot.index); }

CommandError DragProp(DriverTarget& target, SlotName from, SlotName to) {
  if (!GamePlay::HasInstance()) return "the board is not loaded";
  const GamePlay& gamePlay = GamePlay::Instance();
  CommandError error;
  PropSlot* source = FindSlot(gamePlay, from, error);
  PropSlot* destination = source ? FindSlot(gamePlay, to, error) : nullptr;
  if (!destination) return error;
  if (!source->curProp) return "no prop in " + ToText(from);
  if (target.engine.Time().paused) return "the game is paused; resume it before a drag";
  const Camera* camera = Camera::Main();
  if (!camera) return "no camera shows the board";

  // The props are followed by serial: a merge destroys the dragged one.
  std::vector<uint64_t> moving{source->curProp->serial};
  if (destination->curProp && destination != source) moving.push_back(destination->curProp->serial);
  if (!PressAndMove(target, ScreenPoint(*camera, *source), ScreenPoint(*camera, *destination))) return {};
  // Onto its own slot the pointer never moves, so no drag starts: the press is a tap.
  const bool followed = source == destination || FollowsPointer(gamePlay, moving.front());
  Send(target.engine, PointerAction::Up, ScreenPoint(*camera, *destination));
  if (!RunUntilSettled(target, gamePlay, moving)) {
    return "the props did not settle within " + std::to_string(kSettleSeconds) + " s";
  }
  return followed ? CommandError{} : "the prop in " + ToText(from) + " did not follow the pointer";
}
