/*
 * Starts transform tweens, steps them once per Advance and ends them. Each public starter reads
 * the target's current value and passes it to Start, which fills a slot, links it into the
 * target's list and queues its id. Advance walks the queued ids, writes values through Apply and
 * collects the callbacks of ended tweens to run after the walk. Handles hold just an id, which is
 * checked against the slot before use. A tween is ended by Unlink and then Release, in that order,
 * since Release clears the target that Unlink looks the list up by.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"

namespace {

// Slot 3 at generation 2 gives 0x200000003: the low half indexes the slot, the high half tells its
// successive tweens apart.
uint64_t MakeId(uint32_t generation, uint32_t slot) { return (static_cast<uint64_t>(generation) << 32) | slot; }

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (manager) manager->SetEase(tweenId, ease);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
  if (manager) manager->SetOnComplete(tweenId, std::move(callback));
  return *this;
}

void TweenHandle::Kill() {
  if (manager) manager->Kill(tweenId);
}

bool TweenHandle::IsActive() const { return manager && manager->IsActive(tweenId); }

TweenHandle TweenManager::Move(Transform& target, Vector3 worldTo, float duration) {
  return Start(target, Kind::Move, target.position(), worldTo, duration);
}

TweenHandle TweenManager::LocalMove(Transform& target, Vector3 localTo, float duration) {
  return Start(target, Kind::LocalMove, target.localPosition(), localTo, duration);
}

TweenHandle TweenManager::MoveY(Transform& target, float worldY, float duration) {
  const Vector3 p = target.position();
  // Only the y of the end value matters, because Apply takes x and z from the target's position at
  // each step.
  return Start(target, Kind::MoveY, p, {p.x, worldY, p.z}, duration);
}

TweenHandle TweenManager::Scale(Transform& target, Vector3 to, float duration) {
  return Start(target, Kind::Scale, target.localScale(), to, duration);
}

TweenHandle TweenManager::Rotate(Transform& target, Vector3 eulerTo, float duration) {
  // The angles are interpolated as plain numbers, with no search for the shorter turn: 350 to 10
  // runs down through 180.
  return Start(target, Kind::Rotate, target.localEulerAngles(), eulerTo, duration);
}

TweenHandle TweenManager::Start(Transform& target, Kind kind, Vector3 from, Vector3 to, float duration) {
  uint32_t slot;
  if (freeSlots.empty()) {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
    // Grows in step with slots, so one index serves both.
    callbacks.emplace_back();
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
  Tween& tween = slots[slot];
  tween.target = &target;
  tween.kind = kind;
  tween.ease = Ease::OutQuad;
  tween.from = from;
  tween.to = to;
  // A negative duration counts as zero, so the tween ends on the next Advance.
  tween.duration = std::max(0.0f, duration);
  tween.elapsed = 0;
  byTarget.PushFront(&target, slot, [this](uint32_t i) -> SlotLink& { return slots[i].ofTarget; });
  ++liveCount;
  const uint64_t id = MakeId(tween.generation, slot);
  order.push_back(id);
  return TweenHandle(this, id);
}

bool TweenManager::Matches(uint64_t id) const {
  const auto slot = static_cast<uint32_t>(id);
  if (slot >= slots.size()) return false;
  const Tween& tween = slots[slot];
  return tween.target && tween.generation == static_cast<uint32_t>(id >> 32);
}

void TweenManager::SetEase(uint64_t id, Ease ease) {
  if (Tween* tween = Find(id)) tween->ease = ease;
}

void TweenManager::SetOnComplete(uint64_t id, TweenCallback callback) {
  if (Matches(id)) callbacks[static_cast<uint32_t>(id)] = std::move(callback);
}

void TweenManager::Unlink(uint32_t slot) {
  byTarget.Unlink(slots[slot].target, slot, [this](uint32_t i) -> SlotLink& { return slots[i].ofTarget; });
}

// Frees the slot; its generation moves on so ids of the ended tween stop matching.
// The callback is dropped last, when the slot is already consistent.
void TweenManager::Release(uint32_t slot) {
  Tween& tween = slots[slot];
  tween.target = nullptr;
  // Skipping 0 on wrap-around keeps id 0, which a default handle carries, from ever matching.
  if (++tween.generation == 0) tween.generation = 1;
  --liveCount;
  freeSlots.push_back(slot);
  const TweenCallback dropped = std::move(callbacks[slot]);
}

void TweenManager::Kill(uint64_t id) {
  // The id stays in the order list; the next Advance finds that it no longer matches and leaves it
  // out.
  if (!Find(id)) return;
  const auto slot = static_cast<uint32_t>(id);
  Unlink(slot);
  Release(slot);
}

// Takes the target's first tween each time round, so a callback whose captures kill tweens as
// they are dropped cannot leave this loop on a freed slot.
void TweenManager::KillAll(const Transform& target) {
  if (liveCount == 0) return;
  for (uint32_t slot = byTarget.Find(&target); slot != kNoSlot; slot = byTarget.Find(&target)) {
    Unlink(slot);
    Release(slot);
  }
}

void TweenManager::Apply(const Tween& tween, float progress) {
  Transform& t = *tween.target;
  const Vector3 value = Lerp(tween.from, tween.to, Evaluate(tween.ease, progress));
  switch (tween.kind) {
    case Kind::Move: t.SetPosition(value); break;
    case Kind::LocalMove: t.SetLocalPosition(value); break;
    case Kind::MoveY: {
      // Reads the position afresh, so sideways movement made by others during the tween is kept.
      const Vector3 p = t.position();
      t.SetPosition({p.x, value.y, p.z});
      break;
    }
    case Kind::Scale: t.SetLocalScale(value); break;
    case Kind::Rotate: t.SetLocalEulerAngles(value); break;
  }
}

void TweenManager::Advance(float dt) {
  // Both buffers keep their capacity from frame to frame; a nested Advance from a callback
  // simply finds them taken and uses fresh ones.
  std::vector<uint64_t> running = std::exchange(order, std::move(spareOrder));
  std::vector<TweenCallback> finished = std::move(spareFinished);
  for (uint64_t id : running) {
    Tween* tween = Find(id);
    if (!tween) continue;
    tween->elapsed += dt;
    // With duration 0.5, elapsed 0.4 and dt 0.2, elapsed becomes 0.6 and progress is set to
    // exactly 1. A zero duration also counts as done here, which avoids dividing by zero.
    const bool done = tween->elapsed >= tween->duration;
    Apply(*tween, done ? 1.0f : tween->elapsed / tween->duration);
    if (!done) {
      // Survivors are queued again in the order they were walked, which preserves creation order.
      order.push_back(id);
      continue;
    }
    const auto slot = static_cast<uint32_t>(id);
    // Must come before Release, which would drop the callback unrun. By the time it runs, its
    // tween's handle is already inactive.
    if (callbacks[slot]) finished.push_back(std::move(callbacks[slot]));
    Unlink(slot);
    Release(slot);
  }
  running.clear();
  spareOrder = std::move(running);
  // Tweens created by callbacks are already in `order` behind the survivors.
  for (TweenCallback& callback : finished) callback();
  finished.clear();
  spareFinished = std::move(finished);
}
