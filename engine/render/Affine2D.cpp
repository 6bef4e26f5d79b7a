/*
 * Turns transform placements into 2-D maps, chained from child to parent up to world space, and
 * measures, inverts and bounds such maps.
 */
#include "engine/render/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

// The length of the mapped y unit, so turning leaves it unchanged: scale 2 at a quarter turn gives
// c = -2, d = 0 and still 2.
float Affine2D::ScaleY() const { return std::sqrt(c * c + d * d); }

std::optional<Affine2D> Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// All four corners are mapped because after a turn any of them can be the outermost.
Rect Affine2D::ApplyToRect(const Rect& rect) const {
  const Vector2 p = Apply(rect.min()), q = Apply({rect.xMax(), rect.yMax()});
  const Vector2 r = Apply({rect.xMin(), rect.yMax()}), s = Apply({rect.xMax(), rect.yMin()});
  const float left = std::min({p.x, q.x, r.x, s.x}), bottom = std::min({p.y, q.y, r.y, s.y});
  return {left, bottom, std::max({p.x, q.x, r.x, s.x}) - left, std::max({p.y, q.y, r.y, s.y}) - bottom};
}

Affine2D LocalToParent(const Transform& transform) {
  const Vector3 s = transform.localScale();
  const Vector3 p = transform.localPosition();
  const float degrees = transform.localEulerAngles().z;
  if (degrees == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  float cs = 0, sn = 0;
  // Turned beams stand at quarter turns: those are exact and need no trigonometry.
  const float quarters = degrees / 90.0f;
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
    constexpr float kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
    // The second modulo brings negative turns into 0 to 3: -90 degrees gives -1, then 3, so cos 0
    // and sin -1. The 1e6 limit above keeps the cast within int.
    const int quarter = ((static_cast<int>(quarters) % 4) + 4) % 4;
    cs = kCos[quarter], sn = kSin[quarter];
  } else {
    const double r = degrees * std::numbers::pi / 180.0;
    cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
  }
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Affine2D LocalToWorld(const Transform& transform) {
  Affine2D map = LocalToParent(transform);
  // The order matters: the child's map applies first, then each parent's outward.
  for (const Transform* t = transform.parent(); t; t = t->parent()) map = map.Then(LocalToParent(*t));
  return map;
}
