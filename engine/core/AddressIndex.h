#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// A slot's place in the list of its key's slots, threaded through the slots themselves.
struct SlotLink {
  uint32_t prev = UINT32_MAX, next = UINT32_MAX;  // UINT32_MAX: none (AddressIndex::kNone)
};

/// Maps an object's address to a slot number: the first of a transform's running tweens, the
/// first of a component's delayed calls. Open addressing over one flat array, so the lookups
/// done as tweens and calls start, end and are cancelled with their objects allocate nothing
/// (once the array has grown) and follow no node links. Keys are compared, never followed.
class AddressIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /// The value stored for `key`, or kNone.
  uint32_t Find(const void* key) const;
  /// The value of `key`, inserted as kNone when absent; valid until the next insertion.
  uint32_t& At(const void* key);
  void Erase(const void* key);
  size_t size() const { return count; }

  /// Puts `slot` first in the list of `key`; `linkOf(i)` gives slot i's SlotLink.
  template <class LinkOf>
  void PushFront(const void* key, uint32_t slot, LinkOf&& linkOf) {
    uint32_t& first = At(key);
    SlotLink& link = linkOf(slot);
    link.prev = kNone;
    link.next = first;
    if (first != kNone) linkOf(first).prev = slot;
    first = slot;
  }
  /// Takes `slot` out of the list of `key`, dropping the key with its last slot.
  template <class LinkOf>
  void Unlink(const void* key, uint32_t slot, LinkOf&& linkOf) {
    const SlotLink link = linkOf(slot);
    if (link.next != kNone) linkOf(link.next).prev = link.prev;
    if (link.prev != kNone) {
      linkOf(link.prev).next = link.next;
    } else if (link.next != kNone) {
      At(key) = link.next;
    } else {
      Erase(key);
    }
  }

 private:
  struct Entry {
    const void* key = nullptr;
    uint32_t value = kNone;
  };

  size_t Home(const void* key) const;
  size_t Position(const void* key) const;  // the key's entry, or the empty one ending its run
  void Grow();

  std::vector<Entry> entries;  // a power of two long, or empty; at most half full
  size_t count = 0;
};
