#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// Who touches whom, by collider record index. A contact is kept on both sides, each entry
/// knowing where its mirror sits, so a prop holding many beams drops one of them without a
/// search. Lists keep their capacity when records are reused: steady traffic allocates nothing.
class ContactLists {
 public:
  struct Entry {
    uint32_t other;
    uint32_t mirror;  ///< position of the reverse entry in the other's list
    uint64_t seen;    ///< stamp of the last test that found the pair still overlapping
  };

  void Resize(size_t records) { lists.resize(records); }
  const std::vector<Entry>& Of(uint32_t record) const { return lists[record]; }

  /// Position of b in a's list, or -1. The shorter of the two lists is searched: a prop may
  /// hold hundreds of beams, a beam only a few props.
  int Find(uint32_t a, uint32_t b) const {
    const auto& list = lists[a];
    const auto& reverse = lists[b];
    if (reverse.size() < list.size()) {
      for (const Entry& e : reverse) {
        if (e.other == a) return static_cast<int>(e.mirror);
      }
      return -1;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].other == b) return static_cast<int>(i);
    }
    return -1;
  }
  void MarkSeen(uint32_t a, int position, uint64_t stamp) { lists[a][static_cast<size_t>(position)].seen = stamp; }
  void Add(uint32_t a, uint32_t b, uint64_t seen);
  /// Ends the contact at `position` of a's list; the list's last entry moves there.
  void RemoveAt(uint32_t a, int position);
  size_t pairCount() const { return pairs; }

 private:
  void EraseOneSide(uint32_t record, uint32_t position);

  std::vector<std::vector<Entry>> lists;
  size_t pairs = 0;
};
