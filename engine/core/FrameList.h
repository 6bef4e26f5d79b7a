#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

/// A component's place in the frame order.
struct FrameOrder {
  uint32_t scene = 0;
  uint64_t object = 0;
  uint32_t component = 0;
  auto operator<=>(const FrameOrder&) const = default;
};

/// The components whose class overrides one frame hook (Update, or LateUpdate), kept between
/// frames so that a frame visits only them. They are walked in the order a walk over every
/// object would meet them: scenes in the engine's order, objects in their scene's order,
/// components in attach order. Joining or moving to another scene only marks the order stale;
/// it is restored before the next walk.
class FrameList {
 public:
  using KeyFn = std::function<FrameOrder(const Component&)>;

  explicit FrameList(Component::FrameHook hook) : hook(hook) {}

  void Add(Component& component);
  void Remove(Component& component);
  void MarkUnordered() { ordered = false; }

  /// Copies the members that `keep` accepts, in frame order, into `out`; `key` gives a
  /// member's FrameOrder.
  template <class Keep>
  void Collect(const KeyFn& key, std::vector<Component*>& out, Keep&& keep) {
    if (holes > 0) Compact();
    if (!ordered) Order(key);
    out.clear();
    for (Component* c : members) {
      if (keep(*c)) out.push_back(c);
    }
  }

  size_t size() const { return members.size() - holes; }

 private:
  void Compact();
  void Order(const KeyFn& key);

  Component::FrameHook hook;
  std::vector<Component*> members;  // none: a member that left since the last walk
  std::vector<std::pair<FrameOrder, Component*>> keyed;  // Order's own, kept for its storage
  size_t holes = 0;
  bool ordered = true;
};
