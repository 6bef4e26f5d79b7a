#pragma once
#include <algorithm>
#include <cassert>
#include <memory>
#include <span>
#include <utility>

/// A growable list over a buffer it manages itself: the first Count() slots hold the elements,
/// the buffer's length is the capacity. Growth at least doubles the capacity, to 32 at least.
template <class T>
class QuickList {
 public:
  QuickList() : QuickList(8) {}
  explicit QuickList(int size) { Reallocate(std::max(size, 0)); }

  void Add(T item) {
    if (!buffer || size == capacity) AllocateMore();
    buffer[size] = std::move(item);
    ++size;
  }

  /// Removes the first element equal to `item`; the rest keep their order.
  void Remove(const T& item) {
    for (int i = 0; i < size; ++i) {
      if (buffer[i] == item) {
        RemoveAt(i);
        return;
      }
    }
  }

  /// Removes the element at `index`; ignored outside the elements in use.
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(buffer.get() + index + 1, buffer.get() + size, buffer.get() + index);
    --size;
    buffer[size] = T();
  }

  /// Forgets the elements; the buffer stays.
  void Clear() { size = 0; }
  /// Forgets the elements and frees the buffer.
  void Release() {
    size = 0;
    Reallocate(0);
  }
  /// Shrinks the buffer to the elements in use (frees it when there are none).
  void Trim() {
    if (size == 0) Reallocate(0);
    else if (capacity > size) Reallocate(size);
  }
  /// Trims, then gives the buffer itself (empty when there are no elements).
  std::span<T> ToArray() {
    Trim();
    return {buffer.get(), static_cast<size_t>(capacity)};
  }

  int Count() const { return size; }
  int Capacity() const { return capacity; }
  /// A slot of the buffer; `index` must be below Capacity().
  T& operator[](int index) {
    assert(index >= 0 && index < capacity);
    return buffer[index];
  }
  const T& operator[](int index) const {
    assert(index >= 0 && index < capacity);
    return buffer[index];
  }

 private:
  void AllocateMore() { Reallocate(std::max(2 * capacity, 32)); }

  // A buffer of `slots` holding the elements in use (none for 0 slots).
  void Reallocate(int slots) {
    std::unique_ptr<T[]> larger = slots > 0 ? std::make_unique<T[]>(static_cast<size_t>(slots)) : nullptr;
    std::move(buffer.get(), buffer.get() + std::min(size, slots), larger.get());
    buffer = std::move(larger);
    capacity = slots;
  }

  std::unique_ptr<T[]> buffer;  ///< none, or `capacity` slots
  int capacity = 0;
  int size = 0;  ///< number of elements in use
};
