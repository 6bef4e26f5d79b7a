/*
 * Keeps the two entries of a contact pointing at each other while contacts come and go without a
 * search.
 */
#include "engine/physics/ContactLists.h"

void ContactLists::Add(uint32_t a, uint32_t b, uint64_t seen) {
  const auto inA = static_cast<uint32_t>(lists[a].size());
  const auto inB = static_cast<uint32_t>(lists[b].size());
  lists[a].push_back({b, inB, seen});
  lists[b].push_back({a, inA, seen});
  ++pairs;
}

void ContactLists::RemoveAt(uint32_t a, int position) {
  // A copy, because the first erase overwrites or pops this slot; it shifts nothing in the other
  // list, so `mirror` stays valid.
  const Entry entry = lists[a][static_cast<size_t>(position)];
  EraseOneSide(a, static_cast<uint32_t>(position));
  EraseOneSide(entry.other, entry.mirror);
  --pairs;
}

void ContactLists::EraseOneSide(uint32_t record, uint32_t position) {
  auto& list = lists[record];
  const Entry last = list.back();
  list.pop_back();
  if (position == list.size()) return;
  list[position] = last;
  lists[last.other][last.mirror].mirror = position;
}
