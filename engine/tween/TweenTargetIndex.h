#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Transform;

/// Maps a transform to the first of its running tweens. Open addressing over one flat array, so
/// the lookups done as tweens start, end and are killed with their objects allocate nothing and
/// follow no node links. Keys are compared, never followed.
class TweenTargetIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /// The value stored for `key`, or kNone.
  uint32_t Find(const Transform* key) const;
  /// The value of `key`, inserted as kNone when absent; valid until the next insertion.
  uint32_t& At(const Transform* key);
  void Erase(const Transform* key);
  size_t size() const { return count; }

 private:
  struct Entry {
    const Transform* key = nullptr;
    uint32_t value = kNone;
  };

  size_t Home(const Transform* key) const;
  size_t Position(const Transform* key) const;  // the key's entry, or the empty one ending its run
  void Grow();

  std::vector<Entry> entries;  // a power of two long, or empty; at most half full
  size_t count = 0;
};
