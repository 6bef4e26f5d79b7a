#include "engine/physics/ContactLists.h"

#include <algorithm>

ContactLists::Entry* ContactLists::Find(uint32_t a, uint32_t b) {
  for (Entry& e : lists[a]) {
    if (e.other == b) return &e;
  }
  return nullptr;
}

bool ContactLists::Has(uint32_t a, uint32_t b) const {
  const auto& list = lists[a];
  return std::any_of(list.begin(), list.end(), [b](const Entry& e) { return e.other == b; });
}

void ContactLists::Add(uint32_t a, uint32_t b, uint64_t seen) {
  lists[a].push_back({b, seen});
  lists[b].push_back({a, seen});
  ++pairs;
}

void ContactLists::Remove(uint32_t a, uint32_t b) {
  Erase(lists[a], b);
  Erase(lists[b], a);
  --pairs;
}

void ContactLists::Erase(std::vector<Entry>& list, uint32_t other) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].other != other) continue;
    list[i] = list.back();
    list.pop_back();
    return;
  }
}
