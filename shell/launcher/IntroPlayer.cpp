/*
 * Drives the intro from one progress value between 0 and 1, which Show turns into a scale and an
 * opacity.
 */
#include "shell/launcher/IntroPlayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr float fadeShare = 0.25f;  // of the duration, at each end
constexpr float swell = 0.08f;      // growth of the scale over the intro

}  // namespace

void IntroPlayer::Play() {
  elapsed = 0;
  playing = true;
  Show(0);
}

void IntroPlayer::Update() {
  if (!playing) return;
  elapsed += Engine::Get().Time().deltaTime;
  // A duration of 0 or less counts as finished at the first update.
  const float progress = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
  Show(progress);
  if (progress < 1.0f) return;
  // Cleared before the event, so a listener that calls Play again is not stopped.
  playing = false;
  loopPointReached.Invoke(*this);
}

void IntroPlayer::Show(float progress) {
  const float scale = 1.0f + swell * progress;
  transform().localScale = Vector3{scale, scale, 1};
  // With fadeShare 0.25, progress 0.125 gives opacity 0.5, 0.25 to 0.75 gives 1, and 0.9 gives
  // 0.4.
  const float fadeIn = std::min(progress / fadeShare, 1.0f);
  const float fadeOut = std::min((1.0f - progress) / fadeShare, 1.0f);
  for (Graphic* picture : pictures) picture->color.a = std::max(0.0f, std::min(fadeIn, fadeOut));
}
