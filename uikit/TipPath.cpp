/*
 * Finds a place for a rising tip by testing the whole strip it sweeps, not just its first
 * rectangle. PlaceTipPath proposes starts, and TipPathFits accepts or refuses each against the
 * canvas and the rectangles to avoid.
 */
#include "uikit/TipPath.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
         inner.yMax() <= outer.yMax();
}

}  // namespace

void KeepInside(TipPath& path, const Rect& canvas) {
  const Rect swept = path.Swept();
  if (swept.xMax() > canvas.xMax()) path.start.x -= swept.xMax() - canvas.xMax();
  if (swept.xMin() < canvas.xMin()) path.start.x += canvas.xMin() - swept.xMin();
  if (swept.yMax() > canvas.yMax()) path.start.y -= swept.yMax() - canvas.yMax();
  if (swept.yMin() < canvas.yMin()) path.start.y += canvas.yMin() - swept.yMin();
}

bool TipPathFits(const TipPath& path, const Rect& canvas, std::span<const Rect> keepClear) {
  const Rect swept = path.Swept();
  return Inside(swept, canvas) &&
         std::none_of(keepClear.begin(), keepClear.end(), [&](const Rect& r) { return Overlaps(swept, r); });
}

Rect TipPath::Swept() const {
  // `start` is the centre, and y grows upward, so the rise adds height above the tip only.
  return {start.x - size.x / 2, start.y - size.y / 2, size.x, size.y + rise};
}

bool PlaceTipPath(TipPath& path, const Rect& canvas, std::span<const Rect> keepClear) {
  std::vector<float> xs{path.start.x}, ys{path.start.y};
  for (const Rect& r : keepClear) {
    xs.push_back(r.xMin() - path.size.x / 2);
    xs.push_back(r.xMax() + path.size.x / 2);
    ys.push_back(r.yMax() + path.size.y / 2);
    // The rise must end at the rectangle's lower edge: for an edge at 100, a tip 40 high and a
    // rise of 30, the start is 100 - 20 - 30 = 50.
    ys.push_back(r.yMin() - path.size.y / 2 - path.rise);
  }
  std::optional<Vector2> best;
  float bestDistance = 0;
  // Pairing each x with each y also finds places beside one rectangle and above another.
  for (float x : xs) {
    for (float y : ys) {
      TipPath candidate = path;
      candidate.start = {x, y};
      if (!TipPathFits(candidate, canvas, keepClear)) continue;
      const float distance = (candidate.start - path.start).Length();
      if (!best || distance < bestDistance) {
        best = candidate.start;
        bestDistance = distance;
      }
    }
  }
  if (best) path.start = *best;
  return best.has_value();
}
