#pragma once
#include <functional>
#include <vector>

#include "tools/art/ArtMath.h"

/// Signed-distance shapes: a shape tells, for any point of design space, how far it is from the
/// shape's edge; negative inside. Edges are then drawn with exact anti-aliasing, and glows,
/// outlines and insets all come from the same distance.
namespace Art {

using Shape = std::function<float(Vec2)>;

Shape Circle(Vec2 centre, float radius);
/// An axis-aligned box of half extents `half`, corners rounded by `radius`.
Shape Box(Vec2 centre, Vec2 half, float radius = 0);
/// A segment from `a` to `b` swollen by `radius`: a line with round caps.
Shape Capsule(Vec2 a, Vec2 b, float radius);
/// A segment whose radius runs from `ra` at `a` to `rb` at `b`: a tapered stroke.
Shape Taper(Vec2 a, Vec2 b, float ra, float rb);
/// Any simple polygon, points in order (either winding).
Shape Polygon(std::vector<Vec2> points);
/// A circle outline of centre line `radius` and thickness 2 × `halfWidth`.
Shape Ring(Vec2 centre, float radius, float halfWidth);
/// Part of a ring from angle `from` to `to` (radians, clockwise on screen), with round ends.
Shape Arc(Vec2 centre, float radius, float halfWidth, float from, float to);
/// A star of `points` tips between `inner` and `outer` radius; the first tip points up.
Shape Star(Vec2 centre, float outer, float inner, int points, float turn = 0);
/// A regular polygon with `sides`, the first corner pointing up.
Shape RegularPolygon(Vec2 centre, float radius, int sides, float turn = 0);
/// The half plane on the left of the directed line a → b as seen on screen: for a line running
/// to +x, the part above it.
Shape HalfPlane(Vec2 a, Vec2 b);

/// The plus sign: two bars of half length `arm` and half width `halfWidth`, rounded by `round`.
Shape Plus(Vec2 centre, float arm, float halfWidth, float round);
/// The multiplication sign: a plus turned by 45 degrees.
Shape Times(Vec2 centre, float arm, float halfWidth, float round);
/// An arrow from `tail` to `tip` with a shaft of half width `shaft` and a head of the given
/// length and half width.
Shape Arrow(Vec2 tail, Vec2 tip, float shaft, float headLength, float headHalfWidth);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
/// The shape grown outward by `by` (shrunk for a negative value); corners become round.
Shape Grow(Shape s, float by);
/// A band of half width `halfWidth` centred on the shape's edge.
Shape Outline(Shape s, float halfWidth);
Shape Translate(Shape s, Vec2 offset);
/// Turned by `angle` radians about `pivot`.
Shape Turn(Shape s, Vec2 pivot, float angle);
/// Scaled by `factor` about `pivot`; distances scale with it.
Shape Scale(Shape s, Vec2 pivot, float factor);
/// Mirrored across the vertical line x = `axisX`, united with the original.
Shape MirrorX(Shape s, float axisX);

}  // namespace Art
