/*
 * Maps a tween's progress to its eased progress, held at exactly 0 and 1 at the ends.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::OutElastic: {
      // A quarter period puts the sine at -1 when t is 0, so the formula starts at 1 * -1 + 1 = 0.
      const float s = kElasticPeriod / 4;
      return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi_v<float>) / kElasticPeriod) + 1;
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
  }
  return t;
}
