#include "game/board/PropIconAnimator.h"

#include "engine/core/Engine.h"
#include "game/core/DataManagerBeamora.h"

void PropIconAnimator::PlayHit() {
  if (DataManagerBeamora::HasInstance() && DataManagerBeamora::Instance().comfortSettings.reducedMotion) return;
  settle.Kill();
  transform().SetLocalScale({punchScale, punchScale, 1});
  settle = Engine::Get().Tweens().Scale(transform(), Vector3::One(), settleTime);
}
