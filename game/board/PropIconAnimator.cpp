/*
 * Snaps the icon to its swollen scale, stopping any earlier tween before starting another.
 */
#include "game/board/PropIconAnimator.h"

#include "engine/core/Engine.h"

void PropIconAnimator::PlayHit() {
  settle.Kill();
  transform().localScale = Vector3{punchScale, punchScale, 1};
  settle = Engine::Get().Tweens().Scale(transform(), Vector3::One(), settleTime);
}
