#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class Component;

/// Handle of one delayed call; a default handle refers to nothing.
struct TimerHandle {
  uint64_t id = 0;
  bool operator==(const TimerHandle&) const = default;
};

/// Delayed calls on game time. Calls due in the same frame run in order of due time, then in
/// the order they were scheduled; a call scheduled while calls run waits for the next frame.
class Scheduler {
 public:
  /// `owner` may be none for free-standing timers; `name` lets an owner cancel a call by name.
  TimerHandle Schedule(const Component* owner, std::string name, double delay, std::function<void()> call);

  bool IsActive(TimerHandle handle) const { return calls.count(handle.id) != 0; }
  void Cancel(TimerHandle handle);
  void Cancel(const Component* owner, const std::string& name);
  void CancelAll(const Component* owner);
  bool IsScheduled(const Component* owner, const std::string& name) const;
  size_t pendingCount() const { return calls.size(); }

  /// Runs every call due at or before `now` (game seconds).
  void RunDue(double now);
  void SetNow(double now) { currentTime = now; }

 private:
  struct Call {
    const Component* owner;
    std::string name;
    double due;
    std::function<void()> fn;
  };
  using Key = std::pair<double, uint64_t>;  // (due, id): due time first, then scheduling order

  void Erase(uint64_t id);

  double currentTime = 0;
  uint64_t nextId = 1;
  std::unordered_map<uint64_t, Call> calls;
  std::map<Key, uint64_t> queue;
  std::unordered_map<const Component*, std::vector<uint64_t>> byOwner;
};
