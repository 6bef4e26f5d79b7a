/*
 * Turns gradients into functions of a point. Each gradient reduces the point to one number t, and
 * Sample turns t into a colour; the stops are captured by value, so a paint does not depend on its
 * arguments staying alive.
 */
#include "tools/art/Paint.h"

#include <cmath>
#include <utility>

namespace Art {

namespace {

// Stops must be in ascending order, because the first one at or past t ends the search. Between
// stops at 0.2 and 0.6, t = 0.3 mixes a quarter of the way.
Rgba Sample(const std::vector<Stop>& stops, float t) {
  if (stops.empty()) return {};
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      const float local = span > 0 ? (t - stops[i - 1].at) / span : 1;
      return Mix(stops[i - 1].colour, stops[i].colour, local);
    }
  }
  return stops.back().colour;
}

}  // namespace

Paint::Paint(Rgba solid_) : solid(solid_) {}

Paint::Paint(std::function<Rgba(Vec2)> colourAt_) : colourAt(std::move(colourAt_)) {}

Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  const Vec2 axis = to - from;
  const float len2 = Dot(axis, axis);
  // Projects the point onto the axis; a zero-length axis gives t = 0 instead of a division by
  // zero.
  return Paint(
      [=, stops = std::move(stops)](Vec2 p) { return Sample(stops, len2 > 0 ? Dot(p - from, axis) / len2 : 0); });
}

Paint Linear(Vec2 from, Vec2 to, Rgba start, Rgba end) { return Linear(from, to, {{0, start}, {1, end}}); }

Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
  return Paint(
      [=, stops = std::move(stops)](Vec2 p) { return Sample(stops, radius > 0 ? Length(p - centre) / radius : 0); });
}

Paint Radial(Vec2 centre, float radius, Rgba inner, Rgba outer) {
  return Radial(centre, radius, {{0, inner}, {1, outer}});
}

Paint Conic(Vec2 centre, float startAngle, std::vector<Stop> stops) {
  return Paint([=, stops = std::move(stops)](Vec2 p) {
    float turn = (std::atan2(p.y - centre.y, p.x - centre.x) - startAngle) / (2 * kPi);
    // Wraps the turn into one round: -0.125 becomes 0.875.
    turn -= std::floor(turn);
    return Sample(stops, turn);
  });
}

}  // namespace Art
