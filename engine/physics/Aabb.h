#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

/// Axis-aligned box in world units, the only shape the physics world tests.
struct Aabb {
  Vector2 min, max;

  constexpr bool operator==(const Aabb&) const = default;
  constexpr Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  constexpr Vector2 Size() const { return max - min; }
  bool IsFinite() const {
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
  }
};

/// True when the boxes share area; boxes that only touch along an edge do not overlap.
constexpr bool Overlaps(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

constexpr Aabb Union(const Aabb& a, const Aabb& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// True when box `a`, moved in a straight line by `delta`, overlaps box `b` at some moment of
/// the move, ends included. This is what keeps a fast body from skipping a thin wall.
bool SweepOverlaps(const Aabb& a, Vector2 delta, const Aabb& b);
