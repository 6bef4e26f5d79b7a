#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCallback.h"
#include "engine/core/AddressIndex.h"

class Transform;
class TweenManager;

/// Link to a running tween. Setting ease or completion on a finished tween does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint64_t id) : manager(manager), tweenId(id) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(TweenCallback callback);
  /// Stops the tween where it is; its completion callback does not run.
  void Kill();
  bool IsActive() const;
  uint64_t id() const { return tweenId; }

 private:
  TweenManager* manager = nullptr;
  uint64_t tweenId = 0;
};

/// Runs transform tweens on game time. Each tween takes its start value when it is created;
/// the default easing is out-quad. A tween ends on its exact end value, then its callback runs.
/// Tweens advance in creation order; callbacks run after the whole pass, in the order their
/// tweens ended.
class TweenManager {
 public:
  TweenHandle Move(Transform& target, Vector3 worldTo, float duration);
  TweenHandle LocalMove(Transform& target, Vector3 localTo, float duration);
  TweenHandle MoveY(Transform& target, float worldY, float duration);
  TweenHandle Scale(Transform& target, Vector3 to, float duration);
  TweenHandle Rotate(Transform& target, Vector3 eulerTo, float duration);

  void SetEase(uint64_t id, Ease ease);
  void SetOnComplete(uint64_t id, TweenCallback callback);
  void Kill(uint64_t id);
  bool IsActive(uint64_t id) const { return Matches(id); }
  void KillAll(const Transform& target);
  size_t activeCount() const { return liveCount; }

  /// Advances every tween by `dt` seconds.
  void Advance(float dt);

 private:
  enum class Kind : uint8_t { Move, LocalMove, MoveY, Scale, Rotate };
  static constexpr uint32_t kNoSlot = AddressIndex::kNone;

  // Tweens live in reused slots; an id is the slot's generation over its index, so a handle
  // to a tween that ended no longer matches once the slot is reused.
  struct Tween {
    Transform* target = nullptr;  // none while the slot is free
    Kind kind = Kind::Move;
    Ease ease = Ease::OutQuad;
    uint32_t generation = 1;
    Vector3 from, to;
    float duration = 0, elapsed = 0;
    SlotLink ofTarget;  // the target's other tweens
  };

  TweenHandle Start(Transform& target, Kind kind, Vector3 from, Vector3 to, float duration);
  bool Matches(uint64_t id) const;
  Tween* Find(uint64_t id) { return Matches(id) ? &slots[static_cast<uint32_t>(id)] : nullptr; }
  static void Apply(const Tween& tween, float progress);
  void Unlink(uint32_t slot);
  void Release(uint32_t slot);

  std::vector<Tween> slots;
  std::vector<TweenCallback> callbacks;  // by slot; apart, so the pass over the slots stays compact
  std::vector<uint32_t> freeSlots;
  size_t liveCount = 0;
  std::vector<uint64_t> order;  // creation order, so tweens advance deterministically
  std::vector<uint64_t> spareOrder;
  std::vector<TweenCallback> spareFinished;
  AddressIndex byTarget;  // first slot of each target's list
};
