/*
 * Keeps callbacks in the order they were added, under ids counting up from 1, which leaves 0 free
 * to mean "not bound".
 */
#include "framework/event/VoidEvent.h"

#include <algorithm>

int VoidEvent::AddListener(Listener listener) {
  const int id = nextId++;
  listeners.emplace_back(id, std::move(listener));
  return id;
}

void VoidEvent::RemoveListener(int id) {
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void VoidEvent::Invoke() const {
  // Looping over a copy lets a listener add or remove listeners while it runs.
  const auto bound = listeners;
  for (const auto& entry : bound) {
    if (entry.second) entry.second();
  }
}
