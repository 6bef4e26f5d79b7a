#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

/// Items of collider records kept in the order of their colliders' creation ids, so that a
/// pass over them finds contacts in the order the events are delivered and needs no sort, and
/// walks the items front to back. Removal leaves a hole, which a pass skips, and a collider
/// joining again with its old id goes to the end; Tidy restores the order before the next
/// pass, and closes the holes once they make up a quarter of the list (closing them moves
/// every item behind the first, which a busy board would otherwise pay for every step).
template <class Item>
class IdOrderedList {
 public:
  void Add(uint32_t record, uint64_t id, const Item& item) {
    if (record >= positions.size()) positions.resize(record + 1, kHole);
    if (id < highestId) unsorted = true;
    highestId = std::max(highestId, id);
    positions[record] = static_cast<uint32_t>(order.size());
    order.push_back(record);
    ids.push_back(id);
    items.push_back(item);
  }
  void Remove(uint32_t record) {
    order[positions[record]] = kHole;
    positions[record] = kHole;
    ++holes;
  }
  /// The item of a record in the list.
  Item& Of(uint32_t record) { return items[positions[record]]; }
  /// Restores the id order, closing the holes when there are many (or before a sort).
  void Tidy() {
    if (holes > 0 && (unsorted || holes * 4 > order.size())) CloseHoles();
    if (unsorted) Sort();
  }
  /// The records in id order, and their items; a hole's record is kHole.
  const std::vector<uint32_t>& records() const { return order; }
  bool IsHole(size_t position) const { return order[position] == kHole; }
  std::vector<Item>& entries() { return items; }
  size_t size() const { return order.size() - holes; }

  static constexpr uint32_t kHole = UINT32_MAX;

 private:
  void CloseHoles() {
    const size_t first = static_cast<size_t>(std::find(order.begin(), order.end(), kHole) - order.begin());
    size_t kept = first;
    for (size_t i = first; i < order.size(); ++i) {
      if (order[i] == kHole) continue;
      order[kept] = order[i];
      ids[kept] = ids[i];
      items[kept] = items[i];
      ++kept;
    }
    order.resize(kept);
    ids.resize(kept);
    items.resize(kept);
    holes = 0;
    RenumberFrom(first);
  }
  // Rare: a collider enabled again. Sorted through a permutation so the vectors stay together.
  void Sort() {
    std::vector<uint32_t> perm(order.size());
    std::iota(perm.begin(), perm.end(), 0u);
    std::sort(perm.begin(), perm.end(), [&](uint32_t a, uint32_t b) { return ids[a] < ids[b]; });
    Permute(order, perm);
    Permute(ids, perm);
    Permute(items, perm);
    unsorted = false;
    RenumberFrom(0);
  }
  template <class T>
  static void Permute(std::vector<T>& values, const std::vector<uint32_t>& perm) {
    std::vector<T> sorted;
    sorted.reserve(values.size());
    for (uint32_t from : perm) sorted.push_back(values[from]);
    values.swap(sorted);
  }
  void RenumberFrom(size_t first) {
    for (size_t i = first; i < order.size(); ++i) positions[order[i]] = static_cast<uint32_t>(i);
  }

  std::vector<uint32_t> order;
  std::vector<uint64_t> ids;        // parallel to order
  std::vector<Item> items;          // parallel to order
  std::vector<uint32_t> positions;  // by record: its place in `order`
  uint64_t highestId = 0;
  size_t holes = 0;
  bool unsorted = false;
};
