/*
 * Jumps the icon to its swollen scale and tweens it back, first killing any settle still running.
 */
#include "game/board/PropIconAnimator.h"

#include "engine/core/Engine.h"
#include "uikit/UIManager.h"

void PropIconAnimator::PlayHit() {
  if (UIManager::HasInstance() && UIManager::Instance().reducedMotion) return;
  settle.Kill();
  transform().SetLocalScale({punchScale, punchScale, 1});
  settle = Engine::Get().Tweens().Scale(transform(), Vector3::One(), settleTime);
}
