#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// Who touches whom, by collider record index. A contact is kept on both sides, so either
/// collider finds its partners without a search of the whole world. Lists keep their capacity
/// when records are reused, so steady contact traffic allocates nothing.
class ContactLists {
 public:
  struct Entry {
    uint32_t other;
    uint64_t seen;  ///< stamp of the last test that found the pair still overlapping
  };

  void Resize(size_t records) { lists.resize(records); }
  std::vector<Entry>& Of(uint32_t record) { return lists[record]; }
  const std::vector<Entry>& Of(uint32_t record) const { return lists[record]; }

  Entry* Find(uint32_t a, uint32_t b);
  bool Has(uint32_t a, uint32_t b) const;
  void Add(uint32_t a, uint32_t b, uint64_t seen);
  void Remove(uint32_t a, uint32_t b);
  size_t pairCount() const { return pairs; }

 private:
  static void Erase(std::vector<Entry>& list, uint32_t other);

  std::vector<std::vector<Entry>> lists;
  size_t pairs = 0;
};
