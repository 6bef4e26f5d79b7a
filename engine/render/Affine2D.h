#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

class Transform;

/// A 2-D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Drawing carries one from an
/// object's local units to screen pixels.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map followed by `outer`.
  constexpr Affine2D Then(const Affine2D& outer) const {
    return {outer.a * a + outer.c * b, outer.b * a + outer.d * b, outer.a * c + outer.c * d,
            outer.b * c + outer.d * d, outer.a * tx + outer.c * ty + outer.tx,
            outer.b * tx + outer.d * ty + outer.ty};
  }
  /// How many output units one local unit along y becomes (the text raster scale).
  float ScaleY() const;
  /// The inverse map, or none when this one collapses the plane (a zero scale).
  std::optional<Affine2D> Inverse() const;
  /// The smallest axis-aligned rectangle holding the map of `rect` (turned or mirrored alike).
  Rect ApplyToRect(const Rect& rect) const;

  static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static constexpr Affine2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

/// The map of a transform's own placement (position, rotation about z, scale) into its parent.
Affine2D LocalToParent(const Transform& transform);
/// The map from a transform's local space to world space, through all its parents.
Affine2D LocalToWorld(const Transform& transform);
