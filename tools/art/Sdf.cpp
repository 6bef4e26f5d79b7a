/*
 * Builds shapes as functions that return a signed distance when a point is passed in. Primitives
 * compute it directly, and combinators wrap other shapes, changing either the point before the
 * call or the distance after it. Captures are held by value, so a shape stays valid after its
 * inputs are gone. Cost grows with nesting, because each evaluation runs the whole chain.
 */
#include "tools/art/Sdf.h"

#include <cmath>
#include <utility>

namespace Art {

namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // Clamping makes the end points the nearest spots beyond the segment: from (0,0) to (10,0), the
  // point (13,4) is 5 away. A zero-length segment acts as the point `a`.
  const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
  return Length(pa - ba * h);
}

std::vector<Vec2> RadialPoints(Vec2 centre, int count, float turn, const std::function<float(int)>& radiusOf) {
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // With y pointing down, -π/2 is straight up and growing angles run clockwise.
    const float angle = -kPi / 2 + turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    points.push_back(centre + FromAngle(angle) * radiusOf(i));
  }
  return points;
}

// The angle of `v` measured clockwise on screen from +x, in [0, 2π).
float AngleOf(Vec2 v) {
  const float angle = std::atan2(v.y, v.x);
  return angle < 0 ? angle + 2 * kPi : angle;
}

}  // namespace

Shape Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Length(p - centre) - radius; };
}

Shape Box(Vec2 centre, Vec2 half, float radius) {
  return [=](Vec2 p) {
    // Measures from the inner box on which the rounding sits. With half 64 and radius 26, a point
    // 74 right of the centre gives q.x = 36 and a distance of 36 - 26 = 10. The radius should not
    // exceed the smaller half extent.
    const Vec2 q = Abs(p - centre) - half + Vec2{radius, radius};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Taper(Vec2 a, Vec2 b, float ra, float rb) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    const float h = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
    // Uses the radius at the nearest axis point, which approximates the distance to the slanted
    // side.
    return Length(pa - ba * h) - Mix(ra, rb, h);
  };
}

Shape Polygon(std::vector<Vec2> points) {
  return [pts = std::move(points)](Vec2 p) {
    const size_t n = pts.size();
    // Too few corners to enclose an area: every point counts as far outside.
    if (n < 3) return 1e6f;
    float d = Dot(p - pts[0], p - pts[0]);
    bool inside = false;
    // `j` trails `i`, starting at the last corner, so the closing edge is included.
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
      const Vec2 e = pts[j] - pts[i];
      const Vec2 w = p - pts[i];
      const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
      d = std::min(d, Dot(b, b));
      // Each edge covers a half-open range of y, so a corner shared by two edges is not counted
      // twice. Each crossing to one side of the point flips `inside`, whatever the winding.
      const bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
  };
}

Shape Ring(Vec2 centre, float radius, float halfWidth) {
  // A half width of 0 leaves a bare line with no inside, useful only for stroking.
  return [=](Vec2 p) { return std::abs(Length(p - centre) - radius) - halfWidth; };
}

Shape Arc(Vec2 centre, float radius, float halfWidth, float from, float to) {
  // An end before the start wraps round: 350° to 10° becomes a span of 20°.
  float span = to - from;
  while (span < 0) span += 2 * kPi;
  const float start = AngleOf(FromAngle(from));
  const Vec2 endA = centre + FromAngle(from) * radius;
  const Vec2 endB = centre + FromAngle(to) * radius;
  return [=](Vec2 p) {
    // Angle past the start, wrapped to be non-negative: for a start of 350°, a point at 5° gives
    // 15°. Points outside the span measure to the nearer end, which makes the round caps.
    float rel = AngleOf(p - centre) - start;
    if (rel < 0) rel += 2 * kPi;
    const float d = rel <= span ? std::abs(Length(p - centre) - radius) : std::min(Length(p - endA), Length(p - endB));
    return d - halfWidth;
  };
}

Shape Star(Vec2 centre, float outer, float inner, int points, float turn) {
  // Five tips give ten corners, with even ones on the outer radius.
  return Polygon(RadialPoints(centre, points * 2, turn, [=](int i) { return i % 2 == 0 ? outer : inner; }));
}

Shape RegularPolygon(Vec2 centre, float radius, int sides, float turn) {
  return Polygon(RadialPoints(centre, sides, turn, [=](int) { return radius; }));
}

Shape HalfPlane(Vec2 a, Vec2 b) {
  // The normal points to the kept side; for a line running to +x it is (0, -1), up on screen.
  const Vec2 n = Normalize(Vec2{b.y - a.y, a.x - b.x});
  return [=](Vec2 p) { return -Dot(p - a, n); };
}

Shape Plus(Vec2 centre, float arm, float halfWidth, float round) {
  return Union(Box(centre, {arm, halfWidth}, round), Box(centre, {halfWidth, arm}, round));
}

Shape Times(Vec2 centre, float arm, float halfWidth, float round) {
  return Turn(Plus(centre, arm, halfWidth, round), centre, kPi / 4);
}

Shape Arrow(Vec2 tail, Vec2 tip, float shaft, float headLength, float headHalfWidth) {
  const Vec2 dir = Normalize(tip - tail);
  const Vec2 side{-dir.y, dir.x};
  const Vec2 base = tip - dir * headLength;
  const Shape head = Polygon({tip, base + side * headHalfWidth, base - side * headHalfWidth});
  // The shaft runs 30% into the head so that its round cap does not leave a gap at the joint.
  return Union(Capsule(tail, base + dir * (headLength * 0.3f), shaft), head);
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Union(std::vector<Shape> shapes) {
  return [all = std::move(shapes)](Vec2 p) {
    // An empty list yields a shape that is far away everywhere.
    float d = 1e6f;
    for (const Shape& s : all) d = std::min(d, s(p));
    return d;
  };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape cut) {
  // Negating `cut` swaps its inside and outside, so this intersects `a` with everything beyond it.
  return [a = std::move(a), cut = std::move(cut)](Vec2 p) { return std::max(a(p), -cut(p)); };
}

Shape Grow(Shape s, float by) {
  return [s = std::move(s), by](Vec2 p) { return s(p) - by; };
}

Shape Outline(Shape s, float halfWidth) {
  return [s = std::move(s), halfWidth](Vec2 p) { return std::abs(s(p)) - halfWidth; };
}

Shape Translate(Shape s, Vec2 offset) {
  return [s = std::move(s), offset](Vec2 p) { return s(p - offset); };
}

Shape Turn(Shape s, Vec2 pivot, float angle) {
  // Turning the point backwards turns the shape forwards.
  return [s = std::move(s), pivot, angle](Vec2 p) { return s(pivot + Rotate(p - pivot, -angle)); };
}

Shape Scale(Shape s, Vec2 pivot, float factor) {
  // The distance is scaled back up so that widths stay in design units: a circle of radius 10
  // doubled, seen from 30 away, gives (15 - 10) × 2 = 10. The factor must be positive.
  return [s = std::move(s), pivot, factor](Vec2 p) { return s(pivot + (p - pivot) / factor) * factor; };
}

Shape MirrorX(Shape s, float axisX) {
  return [s = std::move(s), axisX](Vec2 p) { return std::min(s(p), s({2 * axisX - p.x, p.y})); };
}

}  // namespace Art
