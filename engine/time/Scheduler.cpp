#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

namespace {

uint64_t MakeId(uint32_t generation, uint32_t slot) { return (static_cast<uint64_t>(generation) << 32) | slot; }

}  // namespace

bool Scheduler::Later(const Due& a, const Due& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.order > b.order;
}

TimerHandle Scheduler::Schedule(const Component* owner, std::string_view name, double delay,
                                std::function<void()> call) {
  uint32_t slot;
  if (freeSlots.empty()) {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  Call& c = slots[slot];
  c.owner = owner;
  c.name.assign(name);
  c.due = currentTime + std::max(0.0, delay);
  c.order = nextOrder++;
  c.fn = std::move(call);
  c.live = true;
  c.ofOwner = {};
  if (owner) byOwner.PushFront(owner, slot, [this](uint32_t i) -> SlotLink& { return slots[i].ofOwner; });
  ++liveCount;
  if (queue.size() >= 2 * liveCount + kStaleSlack) DropCancelled();
  queue.push_back({c.due, c.order, slot});
  std::push_heap(queue.begin(), queue.end(), Later);
  return TimerHandle{MakeId(c.generation, slot)};
}

// Entries of calls cancelled long before they are due would pile up; once they outnumber the
// live ones the queue is rebuilt without them.
void Scheduler::DropCancelled() {
  std::erase_if(queue, [this](const Due& d) { return !slots[d.slot].live || slots[d.slot].order != d.order; });
  std::make_heap(queue.begin(), queue.end(), Later);
}

uint32_t Scheduler::Find(uint64_t id) const {
  const auto slot = static_cast<uint32_t>(id);
  if (slot >= slots.size()) return kNoSlot;
  const Call& c = slots[slot];
  return c.live && c.generation == static_cast<uint32_t>(id >> 32) ? slot : kNoSlot;
}

// The callable is dropped last, when the slot is already consistent.
void Scheduler::Release(uint32_t slot) {
  Call& c = slots[slot];
  if (c.owner) byOwner.Unlink(c.owner, slot, [this](uint32_t i) -> SlotLink& { return slots[i].ofOwner; });
  c.live = false;
  c.owner = nullptr;
  if (++c.generation == 0) c.generation = 1;
  --liveCount;
  freeSlots.push_back(slot);
  const std::function<void()> dropped = std::move(c.fn);
}

template <class Fn>
void Scheduler::ForEachOfOwner(const Component* owner, Fn&& fn) const {
  for (uint32_t slot = byOwner.Find(owner); slot != kNoSlot;) {
    const uint32_t next = slots[slot].ofOwner.next;
    fn(slot);
    slot = next;
  }
}

void Scheduler::Cancel(TimerHandle handle) {
  if (const uint32_t slot = Find(handle.id); slot != kNoSlot) Release(slot);
}

// Dropping a callable may run destructors that cancel more of the owner's calls, so the walk
// starts again from the owner's first call after each release.
void Scheduler::Cancel(const Component* owner, std::string_view name) {
  if (!owner) return;
  bool released = true;
  while (released) {
    released = false;
    for (uint32_t slot = byOwner.Find(owner); slot != kNoSlot; slot = slots[slot].ofOwner.next) {
      if (slots[slot].name != name) continue;
      Release(slot);
      released = true;
      break;
    }
  }
}

void Scheduler::CancelAll(const Component* owner) {
  if (!owner) return;
  for (uint32_t slot = byOwner.Find(owner); slot != kNoSlot; slot = byOwner.Find(owner)) Release(slot);
}

bool Scheduler::IsScheduled(const Component* owner, std::string_view name) const {
  if (!owner) return false;
  bool found = false;
  ForEachOfOwner(owner, [&](uint32_t slot) { found = found || slots[slot].name == name; });
  return found;
}

// Game time is a running sum of frame lengths, so 30 frames of 1/30 s land a hair short of a
// second; calls this close to their due time run in this frame rather than a frame late.
constexpr double kDueTolerance = 1e-6;

void Scheduler::RunDue(double now) {
  currentTime = now;
  now += kDueTolerance;
  const uint64_t firstNew = nextOrder;
  // A call added while running is due no earlier than `now` with a later order than every
  // older call due by then, so the head is always next.
  while (!queue.empty()) {
    const Due head = queue.front();
    if (head.due > now || head.order >= firstNew) break;
    std::pop_heap(queue.begin(), queue.end(), Later);
    queue.pop_back();
    Call& c = slots[head.slot];
    if (!c.live || c.order != head.order) continue;  // cancelled
    std::function<void()> fn = std::move(c.fn);
    Release(head.slot);
    if (fn) fn();
  }
}
