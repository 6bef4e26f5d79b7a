#pragma once
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Aabb.h"

/// Placement of a transform in the 2-D plane as one matrix: p ↦ (a·x + b·y, c·x + d·y) + t.
/// The physics world builds it in a single walk up the parents instead of asking the
/// transform for position, rotation and scale separately.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;
  Vector2 t;

  Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, Apply(o.t)};
  }
  Vector2 ApplyLinear(Vector2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
  /// The inverse matrix; all zero when this one is singular, e.g. under a zero scale.
  Affine2 Inverse() const;
  /// World box around a local box under this matrix. A quarter turn swaps width and height;
  /// other angles give the box around the turned one.
  Aabb Box(const Aabb& local) const {
    const Vector2 center = Apply(local.Center());
    const Vector2 half = local.Size() * 0.5f;
    const Vector2 extent = b == 0 && c == 0
                               ? Vector2{std::fabs(a) * half.x, std::fabs(d) * half.y}
                               : Vector2{std::fabs(a) * half.x + std::fabs(b) * half.y,
                                         std::fabs(c) * half.x + std::fabs(d) * half.y};
    return {center - extent, center + extent};
  }
};

/// Cosine and sine of an angle in degrees, exact for quarter turns so that boxes on the board
/// stay exactly axis-aligned.
void CosSinDegrees(float degrees, float& cosine, float& sine);

/// The transform's own matrix relative to its parent (position, rotation about z, scale).
inline Affine2 LocalMatrix(const Transform& transform) {
  const Vector3& s = transform.localScale();
  const Vector2 p = transform.localPosition().XY();
  if (transform.localEulerAngles().z == 0) return {s.x, 0, 0, s.y, p};
  float cosine = 1, sine = 0;
  CosSinDegrees(transform.localEulerAngles().z, cosine, sine);
  return {cosine * s.x, -sine * s.y, sine * s.x, cosine * s.y, p};
}
/// The transform's matrix in world space; it matches Transform::TransformPoint.
Affine2 WorldMatrix(const Transform& transform);
