#include "engine/ui/UITween.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace {
constexpr float kEndTolerance = 1e-4f;
}

void UITween::Play(bool forward) {
  direction = forward ? 1 : -1;
  SetEnabled(true);
}

void UITween::ResetToBeginning() {
  factor = direction < 0 ? 1.0f : 0.0f;
  Sample(factor);
}

void UITween::Sample(float at) { Apply(Evaluate(easeType, at)); }

void UITween::Update() {
  const float dt = Engine::Get().Time().deltaTime;
  const float step = duration > 0 ? dt / duration : 1.0f;
  factor += static_cast<float>(direction) * step;
  switch (loopStyle) {
    case LoopStyle::Once:
      // Within a hair of the end counts as there, so float steps do not cost an extra frame.
      if ((direction > 0 && factor >= 1 - kEndTolerance) || (direction < 0 && factor <= kEndTolerance)) {
        factor = direction > 0 ? 1.0f : 0.0f;
        Sample(factor);
        SetEnabled(false);
        onFinished.Invoke();
        return;
      }
      break;
    case LoopStyle::Loop:
      factor -= std::floor(factor);
      break;
    case LoopStyle::PingPong:
      // A long frame may pass both ends; reflect until the factor is back inside.
      while (factor > 1 || factor < 0) {
        factor = factor > 1 ? 2 - factor : -factor;
        direction = -direction;
      }
      break;
  }
  Sample(factor);
}
