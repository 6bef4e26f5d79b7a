/*
 * Shows an amount that rises and fades at a board exit. Begin starts a life, Take adds later
 * values, and Update ages the number until it restarts with the waiting sum or returns to
 * GamePlay's pool.
 */
#include "game/board/LightFlyText.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "game/board/GamePlay.h"
#include "game/core/display/AmountText.h"

void LightFlyText::ShowFlyText(const std::string& str) {
  if (textMesh) textMesh->text = str;
}

void LightFlyText::Begin(int exitIndex, const FlyTextPlace& at, const BigNumber& value, float peakScale,
                         bool keepStill) {
  boardExit = exitIndex;
  place = at;
  // Copied before waiting is cleared, because Update passes waiting itself as the value.
  shown = value;
  waiting = BigNumber::Zero;
  age = 0;
  popAge = 0;
  peak = peakScale;
  still = keepStill;
  if (textMesh) {
    textMesh->fontSize = at.fontSize;
    textMesh->maxWidth = at.maxWidth;
  }
  ShowFlyText(ShownAmount(shown));
  textStale = false;
  Pose();
}

void LightFlyText::Take(const BigNumber& value) {
  // Late values wait for the next life. Early ones restart the pop but not the age, so a steady
  // stream cannot keep the number alive.
  if (age >= kCollectTime) {
    waiting = waiting + value;
    return;
  }
  shown = shown + value;
  textStale = true;
  popAge = 0;
}

void LightFlyText::Update() {
  const float step = static_cast<float>(Engine::Get().Time().deltaTime);
  age += step;
  popAge += step;
  if (age >= kLife) {
    if (waiting > BigNumber::Zero) {
      Begin(boardExit, place, waiting, peak, still);
      return;
    }
    if (GamePlay::HasInstance()) GamePlay::Instance().FlyTextFinished(*this);
    return;
  }
  // The text is rebuilt at most once per update, however many values came in.
  if (textStale) {
    ShowFlyText(ShownAmount(shown));
    textStale = false;
  }
  Pose();
}

// Rises easing out over its life, pops up and back, and fades at the end.
void LightFlyText::Pose() {
  const float progress = std::min(age / kLife, 1.0f);
  // Halfway through its life the number has covered 0.75 of the way.
  const float eased = 1 - (1 - progress) * (1 - progress);
  transform().SetPosition(place.start + (place.end - place.start) * eased);
  float scale = 1;
  if (!still && popAge < kPopTime) {
    // The sine is 1 at half of kPopTime, so a peak of 1.2 gives scale 1.2 there and 1 at both
    // ends.
    scale += (peak - 1) * std::sin(std::numbers::pi_v<float> * popAge / kPopTime);
  }
  transform().SetLocalScale({scale, scale, 1});
  if (textMesh) textMesh->color.a = std::clamp((kLife - age) / kFadeTime, 0.0f, 1.0f);
}
