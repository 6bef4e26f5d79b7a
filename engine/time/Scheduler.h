#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AddressIndex.h"

class Component;

/// Handle of one delayed call; a default handle refers to nothing.
struct TimerHandle {
  uint64_t id = 0;
  bool operator==(const TimerHandle&) const = default;
};

/// Delayed calls on game time. Calls due in the same frame run in order of due time, then in
/// the order they were scheduled; a call scheduled while calls run waits for the next frame.
/// Calls live in reused slots, so once the storage has grown, scheduling, running and
/// cancelling allocate nothing (names are kept in the slots' strings).
class Scheduler {
 public:
  /// `owner` may be none for free-standing timers; `name` lets an owner cancel a call by name.
  TimerHandle Schedule(const Component* owner, std::string_view name, double delay, std::function<void()> call);

  bool IsActive(TimerHandle handle) const { return Find(handle.id) != kNoSlot; }
  void Cancel(TimerHandle handle);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, std::string_view name) const;
  size_t pendingCount() const { return liveCount; }

  /// Runs every call due at or before `now` (game seconds).
  void RunDue(double now);
  void SetNow(double now) { currentTime = now; }

 private:
  static constexpr uint32_t kNoSlot = AddressIndex::kNone;

  // A handle's id is the slot's generation over its index, so a handle to a call that ran or
  // was cancelled no longer matches once the slot is reused.
  struct Call {
    const Component* owner = nullptr;
    std::string name;
    double due = 0;
    uint64_t order = 0;  // scheduling order, which breaks ties of due time
    std::function<void()> fn;
    uint32_t generation = 1;
    bool live = false;
    SlotLink ofOwner;  // the owner's other calls
  };
  // The queue is a heap on (due, order); a cancelled call's entry stays until it comes up.
  struct Due {
    double due;
    uint64_t order;
    uint32_t slot;
  };
  static bool Later(const Due& a, const Due& b);
  static constexpr size_t kStaleSlack = 64;
  void DropCancelled();

  uint32_t Find(uint64_t id) const;
  /// Frees a live call's slot and takes it out of its owner's list.
  void Release(uint32_t slot);
  /// Calls `fn(slot)` for each of the owner's calls; `fn` may release the slot it is given.
  template <class Fn>
  void ForEachOfOwner(const Component* owner, Fn&& fn) const;

  double currentTime = 0;
  uint64_t nextOrder = 1;
  std::vector<Call> slots;
  std::vector<uint32_t> freeSlots;
  size_t liveCount = 0;
  std::vector<Due> queue;
  AddressIndex byOwner;  // first slot of each owner's calls
};
