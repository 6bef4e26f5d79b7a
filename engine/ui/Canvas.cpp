/*
 * Keeps a canvas registered with the UISystem while it lives and matches its object to the screen.
 * Fit works out the scale, compares the wanted transform and rectangle with the present ones, and
 * writes them only when one differs. Awake fits at once, without waiting for the next frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

Canvas::Canvas() {
  if (Engine::Exists()) Engine::Get().Subsystem<UISystem>().AddCanvas(*this);
}

Canvas::~Canvas() {
  if (Engine::Exists() && Engine::Get().HasSubsystem<UISystem>()) Engine::Get().Subsystem<UISystem>().RemoveCanvas(*this);
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

void Canvas::Awake() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  Fit(screen.width(), screen.height());
}

void Canvas::ForceUpdateCanvases() { Engine::Get().Subsystem<UISystem>().UpdateLayout(); }

bool Canvas::Fit(int screenWidth, int screenHeight) {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  float scale = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenWidth, screenHeight) : scaleFactor;
  // The negated test also catches NaN, so the divisions below get a positive scale.
  if (!(scale > 0)) scale = 1;
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  RectTransform& rect = rectTransform();
  Transform& t = transform();
  // A 1080 by 1920 screen at scale 2 gives 540 by 960 canvas units.
  const Vector2 size{w / scale, h / scale};
  const Vector3 center{w / 2, h / 2, t.localPosition().z};
  const bool changed = scale != appliedScale || rect.sizeDelta() != size || t.localPosition() != center ||
                       t.localScale() != Vector3{scale, scale, 1} || rect.anchorMin() != Vector2{} ||
                       rect.anchorMax() != Vector2{} || rect.pivot() != Vector2{0.5f, 0.5f};
  if (!changed) return false;
  appliedScale = scale;
  t.SetLocalScale({scale, scale, 1});
  t.SetLocalEulerAngles({});
  rect.SetAnchors({}, {});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  // Set last, since the rectangle's setters shift the position when its anchor reference moves.
  t.SetLocalPosition(center);
  return true;
}
