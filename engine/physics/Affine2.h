#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

class Transform;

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
  /// The vector in this matrix's local space that it maps to `world`; none (zero) when the
  /// matrix is singular, e.g. under a zero scale.
  Vector2 InverseLinear(Vector2 world) const;
  /// World box around a local box under this matrix. A quarter turn swaps width and height;
  /// other angles give the box around the turned one.
  Aabb Box(const Aabb& local) const;
};

/// The transform's own matrix relative to its parent (position, rotation about z, scale).
Affine2 LocalMatrix(const Transform& transform);
/// The transform's matrix in world space; it matches Transform::TransformPoint.
Affine2 WorldMatrix(const Transform& transform);
