#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

/// Axis-aligned box in world units, the only shape the physics world tests.
struct Aabb {
  Vector2 min, max;

  constexpr bool operator==(const Aabb&) const = default;
  constexpr Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  constexpr Vector2 Size() const { return max - min; }
  /// No corner is infinite or NaN (x − x is 0 exactly for finite x, NaN otherwise).
  bool IsFinite() const { return (min.x - min.x) + (min.y - min.y) + (max.x - max.x) + (max.y - max.y) == 0; }
};

/// True when the boxes share area; boxes that only touch along an edge do not overlap.
constexpr bool Overlaps(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

constexpr Aabb Union(const Aabb& a, const Aabb& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

namespace AabbDetail {

// Narrows (lo, hi) to the moments t at which a's extent on one axis overlaps b's, which is
// while bMin − aMax < t·d < bMax − aMin. Returns false when there is none.
inline bool NarrowAxis(float aMin, float aMax, float d, float bMin, float bMax, float& lo, float& hi) {
  const float low = bMin - aMax;
  const float high = bMax - aMin;
  if (d == 0) return low < 0 && 0 < high;
  const float enter = (d > 0 ? low : high) / d;
  const float leave = (d > 0 ? high : low) / d;
  lo = std::max(lo, enter);
  hi = std::min(hi, leave);
  return true;
}

}  // namespace AabbDetail

/// True when box `a`, moved in a straight line by `delta`, overlaps box `b` at some moment of
/// the move, ends included. This is what keeps a fast body from skipping a thin wall.
inline bool SweepOverlaps(const Aabb& a, Vector2 delta, const Aabb& b) {
  float lo = -std::numeric_limits<float>::infinity();
  float hi = std::numeric_limits<float>::infinity();
  if (!AabbDetail::NarrowAxis(a.min.x, a.max.x, delta.x, b.min.x, b.max.x, lo, hi)) return false;
  if (!AabbDetail::NarrowAxis(a.min.y, a.max.y, delta.y, b.min.y, b.max.y, lo, hi)) return false;
  // The axes overlap together on the open interval (lo, hi); it must meet the move's [0, 1].
  return lo < hi && lo < 1 && hi > 0;
}
