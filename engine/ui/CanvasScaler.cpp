/*
 * Turns the screen size and the scaler's settings into one canvas scale, and refits the canvas on
 * waking in case it had already fitted itself without the scaler.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  const float byWidth = static_cast<float>(screenWidth) / referenceResolution.x;
  const float byHeight = static_cast<float>(screenHeight) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // The checks above keep both factors positive, so the logarithms exist. Factors 2 and 0.5 with
  // match 0.5 blend to 2^0 = 1, where a linear mix would give 1.25.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

void CanvasScaler::Awake() {
  if (auto* canvas = gameObject().GetComponent<Canvas>()) {
    const Screen& screen = Engine::Get().Subsystem<Screen>();
    canvas->Fit(screen.width(), screen.height());
  }
}
