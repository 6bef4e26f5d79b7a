/*
 * Gives each finger a small pointer id that stays the same across its events.
 */
#include "engine/input/FingerPointers.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

int FingerPointers::PointerOf(int64_t finger) {
  if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
  // Freed ids are reused: with 1 and 3 held, the next finger gets 2.
  int id = 1;
  while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  fingers.emplace(finger, id);
  return id;
}

void FingerPointers::CancelAll(EventSystem& input) {
  for (const auto& [finger, id] : fingers) input.Inject(PointerEvent{PointerAction::Cancel, id, {}, true});
  fingers.clear();
}
