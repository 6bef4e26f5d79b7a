#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

class RectTransform;
struct DrawContext;

/// Base of everything drawn on a canvas (images, texts). It fills its object's RectTransform,
/// in its colour times the tint a selectable's transition sets. With raycastTarget on it
/// takes pointer events, and blocks them from what lies below, the world included.
class Graphic : public Component {
 public:
  ~Graphic() override;

  Color color;
  bool raycastTarget = true;
  Color tint;  ///< set by button transitions; multiplied into the drawn colour
  /// Drawn in greys (pictures and colours alike): the disabled look. Util::SetGrey sets it.
  bool grey = false;

  RectTransform& rectTransform();
  Color DrawnColor() const {
    const Color drawn{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    return grey ? Greyed(drawn) : drawn;
  }

  /// Adds this graphic's commands; `localToScreen` maps its object's local units to pixels.
  virtual void Draw(const Affine2D& localToScreen, DrawContext& context) = 0;
  /// Whether the screen point falls inside the rectangle (a collapsed scale never hits).
  virtual bool Raycast(Vector2 screenPosition, const Affine2D& localToScreen);
};
