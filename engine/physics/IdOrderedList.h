#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// Collider records kept in the order of their colliders' creation ids, so that a pass over
/// them finds contacts in the order the events are delivered and no sort is needed. Removal
/// leaves a hole and a collider joining again with its old id goes to the end; Tidy repairs
/// both, once, before the next pass.
class IdOrderedList {
 public:
  void Add(uint32_t record, uint64_t id);
  void Remove(uint32_t record);
  /// Closes the holes and restores the id order.
  void Tidy();
  /// The records in id order; holes (kHole) remain until Tidy.
  const std::vector<uint32_t>& records() const { return order; }
  size_t size() const { return order.size() - holes; }

  static constexpr uint32_t kHole = UINT32_MAX;

 private:
  void RenumberFrom(size_t first);

  std::vector<uint32_t> order;
  std::vector<uint64_t> ids;        // parallel to order
  std::vector<uint32_t> positions;  // by record: its place in `order`
  uint64_t highestId = 0;
  size_t holes = 0;
  bool unsorted = false;
};
