/*
 * Plays the pop, grow and shake as tweens on this object's local scale and position. Each starts
 * with Settle, which ends the one before and restores the rest pose, so effects never add up. They
 * share one handle, and reduced motion leaves the object at rest.
 */
#include "game/board/PropFeedback.h"

#include "engine/core/Engine.h"
#include "uikit/UIManager.h"

namespace {

constexpr float kGrowFrom = 0.35f;  // of the prop's size, where a bought prop starts
constexpr int kSwings = 4;

}  // namespace

bool PropFeedback::Still() const { return UIManager::HasInstance() && UIManager::Instance().reducedMotion; }

void PropFeedback::Settle() {
  running.Kill();
  transform().SetLocalScale(Vector3::One());
  transform().SetLocalPosition(Vector3::Zero());
}

void PropFeedback::Pop() {
  Settle();
  if (Still()) return;
  TweenManager& tweens = Engine::Get().Tweens();
  running = tweens.Scale(transform(), {kPopScale, kPopScale, 1}, kPopTime * 0.4f).OnComplete([this] {
    // The second half takes over the handle, so that Settle can stop it too.
    running = Engine::Get().Tweens().Scale(transform(), Vector3::One(), kPopTime * 0.6f);
  });
}

void PropFeedback::GrowIn() {
  Settle();
  if (Still()) return;
  transform().SetLocalScale({kGrowFrom, kGrowFrom, 1});
  running = Engine::Get().Tweens().Scale(transform(), Vector3::One(), kPopTime).SetEase(Ease::OutBack);
}

void PropFeedback::Shake() {
  Settle();
  if (Still()) return;
  Swing(kSwings);
}

// Right, left, right, home: each swing a little shorter than the one before.
void PropFeedback::Swing(int swingsLeft) {
  // With size 1 the four swings go to 0.08, -0.06, 0.04 and 0; the last must be 0 to end at home.
  const float reach = swingsLeft > 1 ? kShakeReach * size * static_cast<float>(swingsLeft) / kSwings : 0;
  const float side = swingsLeft % 2 == 0 ? 1.0f : -1.0f;
  running = Engine::Get().Tweens().LocalMove(transform(), {side * reach, 0, 0}, kShakeStep).OnComplete([this, swingsLeft] {
    if (swingsLeft > 1) Swing(swingsLeft - 1);
  });
}
