/*
 * Celebrate switches the object on and replays the tween, Apply places the glow and the stars for
 * a given progress, and the listener from Awake switches the object off at the end.
 */
#include "ui/panels/FinalCelebration.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kFadeFrom = 0.55f;  // of the burst, where the stars begin to fade
constexpr float kGlowGrowth = 1.6f;
constexpr float kStarTurns = 0.5f;  // a half turn over the flight

// Full until 0.55, then a straight line down to nothing: 0.775 gives 1 - 0.225 / 0.45 = 0.5.
float Fade(float progress) { return progress < kFadeFrom ? 1 : 1 - (progress - kFadeFrom) / (1 - kFadeFrom); }

}  // namespace

void FinalCelebration::Awake() {
  onFinished.AddListener([this] { gameObject().SetActive(false); });
}

void FinalCelebration::Celebrate() {
  gameObject().SetActive(true);
  RectTransform::Of(gameObject()).SetAsLastSibling();  // in front of whatever opened since
  ResetToBeginning();
  PlayForward();
}

void FinalCelebration::Apply(float progress) {
  const float flight = Evaluate(Ease::OutQuad, progress);
  if (glow) {
    const float scale = 0.2f + kGlowGrowth * flight;
    glow->transform().localScale = {scale, scale, 1};
    glow->color.a = 0.9f * (1 - progress);
  }
  for (const Star& star : stars) {
    RectTransform::Of(star.image->gameObject()).SetAnchoredPosition(star.direction * (star.distance * flight));
    // Growth takes the first half of the burst: at progress 0.25 OutBack is given 0.5, and from
    // 0.5 on the scale stays at 0.4 + 0.7 = 1.1.
    const float scale = 0.4f + 0.7f * Evaluate(Ease::OutBack, std::min(progress * 2, 1.0f));
    star.image->transform().localScale = {scale, scale, 1};
    star.image->transform().localEulerAngles.z = 360 * kStarTurns * flight;
    star.image->color.a = Fade(progress);
  }
}
