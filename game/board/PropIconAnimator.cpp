#include "game/board/PropIconAnimator.h"

#include "engine/core/Engine.h"

void PropIconAnimator::PlayHit() {
  settle.Kill();
  transform().SetLocalScale({punchScale, punchScale, 1});
  settle = Engine::Get().Tweens().Scale(transform(), Vector3::One(), settleTime);
}
