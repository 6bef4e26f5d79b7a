#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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
