#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class GameObject;

/// A scene's objects in scene order. Taking an object out leaves a hole that walks skip, so
/// removing a few objects from a large scene costs only those few; the holes are squeezed out
/// once they outnumber the objects.
class SceneObjects {
 public:
  using Slots = std::vector<std::unique_ptr<GameObject>>;

  /// Walks the objects in scene order, skipping holes.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<GameObject>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iterator() = default;
    Iterator(Slots::const_iterator from, Slots::const_iterator last) : at(from), end(last) { SkipHoles(); }
    reference operator*() const { return *at; }
    pointer operator->() const { return &*at; }
    Iterator& operator++() {
      ++at;
      SkipHoles();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }

   private:
    void SkipHoles() {
      while (at != end && !*at) ++at;
    }
    Slots::const_iterator at;
    Slots::const_iterator end;
  };

  Iterator begin() const { return {slots.begin(), slots.end()}; }
  Iterator end() const { return {slots.end(), slots.end()}; }
  size_t size() const { return slots.size() - holes; }
  bool empty() const { return size() == 0; }
  /// Slots in use, holes included.
  size_t slotCount() const { return slots.size(); }

  /// Appends the object and tells it its slot.
  void Add(std::unique_ptr<GameObject> object);
  /// The object in `slot`, or none for a hole.
  GameObject* At(size_t slot) const { return slot < slots.size() ? slots[slot].get() : nullptr; }
  /// Takes the object out of `slot`, leaving a hole.
  std::unique_ptr<GameObject> Take(size_t slot);
  /// Squeezes the holes out when they outnumber the objects; slots change.
  void CompactIfSparse();

 private:
  Slots slots;
  size_t holes = 0;
};
