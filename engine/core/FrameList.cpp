/*
 * Keeps the members of one frame hook in a vector, with each component storing its own index so
 * that leaving needs no search.
 */
#include "engine/core/FrameList.h"

#include <algorithm>

void FrameList::Add(Component& component) {
  component.SetFrameSlot(hook, static_cast<int>(members.size()));
  members.push_back(&component);
  ordered = false;
}

void FrameList::Remove(Component& component) {
  const int slot = component.frameSlot(hook);
  const auto at = static_cast<size_t>(slot);
  if (slot < 0 || at >= members.size() || members[at] != &component) return;  // another engine's
  // A hole keeps the other members' stored indices valid; Compact closes it before the next walk.
  members[at] = nullptr;
  component.SetFrameSlot(hook, -1);
  ++holes;
}

void FrameList::Compact() {
  std::erase(members, nullptr);
  holes = 0;
  for (size_t i = 0; i < members.size(); ++i) members[i]->SetFrameSlot(hook, static_cast<int>(i));
}

void FrameList::Order(const KeyFn& key) {
  keyed.clear();
  // Reads through every pointer, so holes must have been compacted first.
  for (Component* c : members) keyed.emplace_back(key(*c), c);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) {
    members[i] = keyed[i].second;
    members[i]->SetFrameSlot(hook, static_cast<int>(i));
  }
  ordered = true;
}
