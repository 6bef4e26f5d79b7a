#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Transform.h"

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (manager) manager->SetEase(tweenId, ease);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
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
  return Start(target, Kind::LocalMove, target.localPosition, localTo, duration);
}

TweenHandle TweenManager::MoveY(Transform& target, float worldY, float duration) {
  const Vector3 p = target.position();
  return Start(target, Kind::MoveY, p, {p.x, worldY, p.z}, duration);
}

TweenHandle TweenManager::Scale(Transform& target, Vector3 to, float duration) {
  return Start(target, Kind::Scale, target.localScale, to, duration);
}

TweenHandle TweenManager::Rotate(Transform& target, Vector3 eulerTo, float duration) {
  return Start(target, Kind::Rotate, target.localEulerAngles, eulerTo, duration);
}

TweenHandle TweenManager::Start(Transform& target, Kind kind, Vector3 from, Vector3 to, float duration) {
  const uint64_t id = nextId++;
  tweens.emplace(id, Tween{&target, kind, from, to, std::max(0.0f, duration), 0, Ease::OutQuad, {}});
  order.push_back(id);
  byTarget[&target].push_back(id);
  return TweenHandle(this, id);
}

void TweenManager::SetEase(uint64_t id, Ease ease) {
  if (auto it = tweens.find(id); it != tweens.end()) it->second.ease = ease;
}

void TweenManager::SetOnComplete(uint64_t id, std::function<void()> callback) {
  if (auto it = tweens.find(id); it != tweens.end()) it->second.onComplete = std::move(callback);
}

void TweenManager::Forget(uint64_t id) {
  auto it = tweens.find(id);
  if (it == tweens.end()) return;
  auto t = byTarget.find(it->second.target);
  if (t != byTarget.end()) {
    auto& ids = t->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (ids.empty()) byTarget.erase(t);
  }
  tweens.erase(it);
}

void TweenManager::Kill(uint64_t id) { Forget(id); }

void TweenManager::KillAll(const Transform& target) {
  auto t = byTarget.find(&target);
  if (t == byTarget.end()) return;
  std::vector<uint64_t> ids = t->second;
  for (uint64_t id : ids) Forget(id);
}

void TweenManager::Apply(const Tween& tween, float progress) {
  Transform& t = *tween.target;
  const Vector3 value = Lerp(tween.from, tween.to, Evaluate(tween.ease, progress));
  switch (tween.kind) {
    case Kind::Move: t.SetPosition(value); break;
    case Kind::LocalMove: t.localPosition = value; break;
    case Kind::MoveY: {
      const Vector3 p = t.position();
      t.SetPosition({p.x, value.y, p.z});
      break;
    }
    case Kind::Scale: t.localScale = value; break;
    case Kind::Rotate: t.localEulerAngles = value; break;
  }
}

void TweenManager::Advance(float dt) {
  std::vector<uint64_t> running;
  running.swap(order);
  std::vector<std::function<void()>> finished;
  for (uint64_t id : running) {
    auto it = tweens.find(id);
    if (it == tweens.end()) continue;
    Tween& tw = it->second;
    tw.elapsed += dt;
    const bool done = tw.elapsed >= tw.duration;
    Apply(tw, done ? 1.0f : tw.elapsed / tw.duration);
    if (!done) {
      order.push_back(id);
      continue;
    }
    finished.push_back(std::move(tw.onComplete));
    Forget(id);
  }
  // Tweens created by callbacks are already in `order` behind the survivors.
  for (auto& callback : finished) {
    if (callback) callback();
  }
}
