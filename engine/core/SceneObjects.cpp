/*
 * Hands out slots that stay valid until CompactIfSparse renumbers them.
 */
#include "engine/core/SceneObjects.h"

#include "engine/core/GameObject.h"

void SceneObjects::Add(std::unique_ptr<GameObject> object) {
  object->SetSceneSlot(slots.size());
  slots.push_back(std::move(object));
}

std::unique_ptr<GameObject> SceneObjects::Take(size_t slot) {
  if (slot >= slots.size() || !slots[slot]) return nullptr;
  ++holes;
  return std::move(slots[slot]);
}

void SceneObjects::CompactIfSparse() {
  // Equal counts are enough: 10 slots with 5 holes are squeezed, with 4 they are not.
  if (holes == 0 || holes < size()) return;
  std::erase(slots, nullptr);
  holes = 0;
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetSceneSlot(i);
}
