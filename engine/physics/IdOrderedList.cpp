/*
 * Keeps records and their ids in parallel vectors that cheap changes leave untidy and one pass
 * repairs. Add appends and Remove blanks a place, while `positions` leads from a record to its
 * place. Tidy closes the holes first, then sorts if an id arrived out of order.
 */
#include "engine/physics/IdOrderedList.h"

#include <algorithm>
#include <numeric>

void IdOrderedList::Add(uint32_t record, uint64_t id) {
  if (record >= positions.size()) positions.resize(record + 1, kHole);
  // Ids 5, 9, then 7 set the flag. Removals never lower the highest id, so a sort may be needless
  // but is not missed.
  if (id < highestId) unsorted = true;
  highestId = std::max(highestId, id);
  positions[record] = static_cast<uint32_t>(order.size());
  order.push_back(record);
  ids.push_back(id);
}

void IdOrderedList::Remove(uint32_t record) {
  order[positions[record]] = kHole;
  positions[record] = kHole;
  ++holes;
}

void IdOrderedList::Tidy() {
  if (holes > 0) {
    const size_t first = static_cast<size_t>(std::find(order.begin(), order.end(), kHole) - order.begin());
    size_t kept = first;
    for (size_t i = first; i < order.size(); ++i) {
      if (order[i] == kHole) continue;
      order[kept] = order[i];
      ids[kept] = ids[i];
      ++kept;
    }
    order.resize(kept);
    ids.resize(kept);
    holes = 0;
    // Places before the first hole did not change.
    RenumberFrom(first);
  }
  if (!unsorted) return;
  // Rare: a collider enabled again. Sorted through a permutation so the pair stays together.
  std::vector<uint32_t> perm(order.size());
  std::iota(perm.begin(), perm.end(), 0u);
  std::sort(perm.begin(), perm.end(), [&](uint32_t a, uint32_t b) { return ids[a] < ids[b]; });
  std::vector<uint32_t> sortedOrder(order.size());
  std::vector<uint64_t> sortedIds(ids.size());
  for (size_t i = 0; i < perm.size(); ++i) {
    sortedOrder[i] = order[perm[i]];
    sortedIds[i] = ids[perm[i]];
  }
  order.swap(sortedOrder);
  ids.swap(sortedIds);
  unsorted = false;
  RenumberFrom(0);
}

void IdOrderedList::RenumberFrom(size_t first) {
  for (size_t i = first; i < order.size(); ++i) positions[order[i]] = static_cast<uint32_t>(i);
}
