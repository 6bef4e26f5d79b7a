#pragma once
#include <functional>
#include <vector>

#include "tools/art/Rgba.h"

namespace Art {

/// The colour a filled shape takes at each point of design space.
class Paint {
 public:
  Paint(Rgba solid);  // NOLINT(google-explicit-constructor): a colour is the common paint
  explicit Paint(std::function<Rgba(Vec2)> colourAt);

  Rgba At(Vec2 p) const { return colourAt ? colourAt(p) : solid; }

 private:
  Rgba solid;
  std::function<Rgba(Vec2)> colourAt;
};

/// A colour at a place along a gradient, 0 at its start and 1 at its end.
struct Stop {
  float at;
  Rgba colour;
};

/// Colours along the line from `from` to `to`; beyond its ends the end colours hold.
Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
Paint Linear(Vec2 from, Vec2 to, Rgba start, Rgba end);
/// Colours by distance from `centre`, reaching the last stop at `radius`.
Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops);
Paint Radial(Vec2 centre, float radius, Rgba inner, Rgba outer);
/// Colours by angle around `centre`, from `startAngle` (radians, clockwise) once round.
Paint Conic(Vec2 centre, float startAngle, std::vector<Stop> stops);

}  // namespace Art
