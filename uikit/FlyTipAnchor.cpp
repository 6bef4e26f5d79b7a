#include "uikit/FlyTipAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "uikit/BasePanelUI.h"
#include "uikit/BasePanelV2.h"

namespace FlyTipScreens {

namespace {

// How far a pop-up's tips stand below its window's lower edge (in the window's units), so that
// their upper half stays in the margin below the content.
constexpr float kBelowEdge = 4;

// The object's rectangle in the units of `space`, scaled about its centre by `scale`.
Rect RectIn(const RectTransform& rect, const Transform& space, float scale) {
  const auto corners = rect.WorldCorners();
  const Vector3 a = space.InverseTransformPoint(corners[0]), b = space.InverseTransformPoint(corners[2]);
  const float width = std::abs(b.x - a.x) * scale, height = std::abs(b.y - a.y) * scale;
  const float centreX = (a.x + b.x) / 2, centreY = (a.y + b.y) / 2;
  return {centreX - width / 2, centreY - height / 2, width, height};
}

}  // namespace

const Component* ScreenOf(const GameObject* control) {
  for (const Transform* t = control ? &control->transform() : nullptr; t; t = t->parent()) {
    const GameObject& object = t->gameObject();
    if (const auto* panel = object.GetComponent<BasePanelV2>()) return panel;
    if (const auto* panel = object.GetComponent<BasePanelUI>()) return panel;
  }
  return nullptr;
}

bool IsOpen(const Component& screen) {
  if (const auto* popup = dynamic_cast<const BasePanelV2*>(&screen)) return popup->IsShow() && !popup->IsClosing();
  if (const auto* panel = dynamic_cast<const BasePanelUI*>(&screen)) return panel->IsShow();
  return false;
}

Rect AreaOf(const Component& screen, const Transform& space, float tipHeight) {
  if (const auto* anchor = screen.gameObject().GetComponentInChildren<FlyTipAnchor>()) {
    return RectIn(RectTransform::Of(anchor->gameObject()), space, 1);
  }
  const auto* popup = dynamic_cast<const BasePanelV2*>(&screen);
  if (!popup || !popup->aniRoot) return {};
  // The window may still be growing open: its rectangle as it will stand.
  const float now = popup->aniRoot->transform().localScale().y;
  if (now <= 0) return {};
  const Rect window = RectIn(*popup->aniRoot, space, popup->openScale / now);
  const float centre = window.y - kBelowEdge * popup->openScale;
  return {window.x, centre - tipHeight / 2, window.width, tipHeight};
}

}  // namespace FlyTipScreens
