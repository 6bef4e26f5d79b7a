#include "engine/time/Scheduler.h"

#include <algorithm>

TimerHandle Scheduler::Schedule(const Component* owner, std::string name, double delay,
                                std::function<void()> call) {
  const uint64_t id = nextId++;
  const double due = currentTime + std::max(0.0, delay);
  calls.emplace(id, Call{owner, std::move(name), due, std::move(call)});
  queue.emplace(Key{due, id}, id);
  if (owner) byOwner[owner].push_back(id);
  return TimerHandle{id};
}

void Scheduler::Erase(uint64_t id) {
  auto it = calls.find(id);
  if (it == calls.end()) return;
  queue.erase(Key{it->second.due, id});
  if (const Component* owner = it->second.owner) {
    auto own = byOwner.find(owner);
    if (own != byOwner.end()) {
      auto& ids = own->second;
      ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
      if (ids.empty()) byOwner.erase(own);
    }
  }
  calls.erase(it);
}

void Scheduler::Cancel(TimerHandle handle) { Erase(handle.id); }

void Scheduler::Cancel(const Component* owner, const std::string& name) {
  auto own = byOwner.find(owner);
  if (own == byOwner.end()) return;
  std::vector<uint64_t> ids = own->second;
  for (uint64_t id : ids) {
    if (calls.at(id).name == name) Erase(id);
  }
}

void Scheduler::CancelAll(const Component* owner) {
  auto own = byOwner.find(owner);
  if (own == byOwner.end()) return;
  std::vector<uint64_t> ids = own->second;
  for (uint64_t id : ids) Erase(id);
}

bool Scheduler::IsScheduled(const Component* owner, const std::string& name) const {
  auto own = byOwner.find(owner);
  if (own == byOwner.end()) return false;
  return std::any_of(own->second.begin(), own->second.end(),
                     [&](uint64_t id) { return calls.at(id).name == name; });
}

// Game time is a running sum of frame lengths, so 30 frames of 1/30 s land a hair short of a
// second; calls this close to their due time run in this frame rather than a frame late.
constexpr double kDueTolerance = 1e-6;

void Scheduler::RunDue(double now) {
  currentTime = now;
  now += kDueTolerance;
  const uint64_t firstNew = nextId;
  // The queue is ordered by (due, id), and a call added while running is due no earlier than
  // `now` with a larger id than every older call due by then, so the head is always next.
  while (!queue.empty()) {
    const auto head = queue.begin();
    if (head->first.first > now || head->second >= firstNew) break;
    const uint64_t id = head->second;
    std::function<void()> fn = std::move(calls.at(id).fn);
    Erase(id);
    if (fn) fn();
  }
}
