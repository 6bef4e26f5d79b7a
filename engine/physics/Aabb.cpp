#include "engine/physics/Aabb.h"

#include <limits>

namespace {

// Narrows [lo, hi] to the moments t at which a's extent on one axis overlaps b's.
// Returns false when there is none.
bool NarrowAxis(float aMin, float aMax, float d, float bMin, float bMax, float& lo, float& hi) {
  // a overlaps b on this axis while bMin - aMax < t·d < bMax - aMin.
  const float low = bMin - aMax;
  const float high = bMax - aMin;
  if (d == 0) return low < 0 && 0 < high;
  float enter = low / d;
  float leave = high / d;
  if (d < 0) std::swap(enter, leave);
  lo = std::max(lo, enter);
  hi = std::min(hi, leave);
  return true;
}

}  // namespace

bool SweepOverlaps(const Aabb& a, Vector2 delta, const Aabb& b) {
  float lo = -std::numeric_limits<float>::infinity();
  float hi = std::numeric_limits<float>::infinity();
  if (!NarrowAxis(a.min.x, a.max.x, delta.x, b.min.x, b.max.x, lo, hi)) return false;
  if (!NarrowAxis(a.min.y, a.max.y, delta.y, b.min.y, b.max.y, lo, hi)) return false;
  // The axes overlap together on the open interval (lo, hi); it must meet the move's [0, 1].
  return lo < hi && lo < 1 && hi > 0;
}
