#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

class Transform;
class TweenManager;

/// Link to a running tween. Setting ease or completion on a finished tween does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint64_t id) : manager(manager), tweenId(id) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& OnComplete(std::function<void()> callback);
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
class TweenManager {
 public:
  TweenHandle Move(Transform& target, Vector3 worldTo, float duration);
  TweenHandle LocalMove(Transform& target, Vector3 localTo, float duration);
  TweenHandle MoveY(Transform& target, float worldY, float duration);
  TweenHandle Scale(Transform& target, Vector3 to, float duration);
  TweenHandle Rotate(Transform& target, Vector3 eulerTo, float duration);

  void SetEase(uint64_t id, Ease ease);
  void SetOnComplete(uint64_t id, std::function<void()> callback);
  void Kill(uint64_t id);
  bool IsActive(uint64_t id) const { return tweens.count(id) != 0; }
  void KillAll(const Transform& target);
  size_t activeCount() const { return tweens.size(); }

  /// Advances every tween by `dt` seconds.
  void Advance(float dt);

 private:
  enum class Kind { Move, LocalMove, MoveY, Scale, Rotate };
  struct Tween {
    Transform* target;
    Kind kind;
    Vector3 from, to;
    float duration, elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
  };

  TweenHandle Start(Transform& target, Kind kind, Vector3 from, Vector3 to, float duration);
  static void Apply(const Tween& tween, float progress);
  void Forget(uint64_t id);

  uint64_t nextId = 1;
  std::unordered_map<uint64_t, Tween> tweens;
  std::vector<uint64_t> order;  // creation order, so tweens advance deterministically
  std::unordered_map<const Transform*, std::vector<uint64_t>> byTarget;
};
