/*
 * Turns the screen size into a match value and writes it to the scaler on the same object. This
 * runs at start, so a later change of screen size has no effect until SetCanvasScaler is called
 * again.
 */
#include "game/board/UICanvasScaler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ScreenFit.h"

void UICanvasScaler::Start() { SetCanvasScaler(); }

void UICanvasScaler::SetCanvasScaler() {
  canvasScaler = gameObject().GetComponent<CanvasScaler>();
  canvasRectTransform = gameObject().GetComponent<RectTransform>();
  // The rectangle is fetched before this exit, so CanvasWidth and CanvasHeight work without a
  // scaler.
  if (!canvasScaler) {
    Log::Warning("UICanvasScaler found no canvas scaler on its object");
    return;
  }
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const auto match = ScreenFit::CanvasMatch(static_cast<float>(screen.width()), static_cast<float>(screen.height()),
                                            ScreenMiddleRate);
  if (match) canvasScaler->matchWidthOrHeight = *match;
}

float UICanvasScaler::CanvasWidth() const { return canvasRectTransform ? canvasRectTransform->Size().x : 0; }

float UICanvasScaler::CanvasHeight() const { return canvasRectTransform ? canvasRectTransform->Size().y : 0; }
