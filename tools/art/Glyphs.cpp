/*
 * Builds symbol silhouettes as distance shapes by joining, cutting, growing and turning simple
 * parts in unit space, with y pointing down. Holes and grooves are cut out rather than coloured,
 * so a symbol is one shape that takes a single paint. Order matters: a part joined after a cut
 * stays whole, while one joined before it is cut too. Nothing is drawn or kept here; a caller
 * moves the result into place with Place.
 */
#include "tools/art/Glyphs.h"

#include <utility>

namespace Art::Glyph {

namespace {

// Mixes along both legs of the control triangle, then between the two results. On the curve in
// Shield, t = 0.5 gives (0.81, 0.21) and (0.4, 0.81) on the legs, and so the point (0.605, 0.51).
Vec2 Quadratic(Vec2 a, Vec2 control, Vec2 b, float t) { return Mix(Mix(a, control, t), Mix(control, b, t), t); }

// A polyline stroked with round joints.
Shape Polyline(const std::vector<Vec2>& points, float radius) {
  std::vector<Shape> parts;
  // Neighbouring capsules share an end point and a radius, which closes the joint. Fewer than two
  // points add no segment.
  for (size_t i = 1; i < points.size(); ++i) parts.push_back(Capsule(points[i - 1], points[i], radius));
  return Union(std::move(parts));
}

// A gap of half width `gap` cut around `piece`, then the piece itself: keeps parts of one
// silhouette readable where they overlap.
Shape Inlay(Shape base, Shape piece, float gap) { return Union(Subtract(std::move(base), Grow(piece, gap)), piece); }

// The tip lies 0.36 above y and both ends 0.36 below it, so the mark points up.
Shape Chevron(float y) { return Polyline({{-0.72f, y + 0.36f}, {0, y - 0.36f}, {0.72f, y + 0.36f}}, 0.17f); }

}  // namespace

// Scaling about the origin has to come first, or the centre would be scaled as well. With centre
// (48, 48) and radius 34, the unit point (0, -1) lands on (48, 14).
Shape Place(Shape unit, Vec2 centre, float radius) { return Translate(Scale(std::move(unit), {0, 0}, radius), centre); }

Shape Plus() { return Art::Plus({0, 0}, 0.95f, 0.33f, 0.14f); }

Shape Times() { return Art::Times({0, 0}, 0.98f, 0.27f, 0.12f); }

Shape Shield() {
  std::vector<Vec2> right;
  // Thirteen points with both ends included, from the shoulder at (0.82, -0.2) to the bottom tip
  // at (0, 1).
  for (int i = 0; i <= 12; ++i) {
    right.push_back(Quadratic({0.82f, -0.2f}, {0.8f, 0.62f}, {0, 1.0f}, static_cast<float>(i) / 12.0f));
  }
  std::vector<Vec2> points{{-0.82f, -0.76f}, {-0.4f, -0.8f}, {0, -0.96f}, {0.4f, -0.8f}, {0.82f, -0.76f}};
  points.insert(points.end(), right.begin(), right.end());
  // Walks the right side backwards, mirrored, from index 11 to 0, so the outline carries on up the
  // left. The tip at index 12 is left out because it lies on the axis and would appear twice.
  // Testing before the decrement lets the unsigned index still reach 0.
  for (size_t i = right.size() - 1; i-- > 0;) points.push_back({-right[i].x, right[i].y});
  return Grow(Polygon(points), 0.03f);
}

Shape Fan() {
  const Vec2 apex{0, -0.06f};
  const Shape prism = Grow(Polygon({apex, {0.76f, 0.86f}, {-0.76f, 0.86f}}), 0.06f);
  const Shape rays = Union({Taper(apex, {0, -0.98f}, 0.07f, 0.18f), Taper(apex, {-0.78f, -0.6f}, 0.07f, 0.18f),
                            Taper(apex, {0.78f, -0.6f}, 0.07f, 0.18f)});
  return Union(prism, rays);
}

Shape Bolt() {
  return Grow(Polygon({{0.16f, -1.0f},
                       {-0.58f, 0.14f},
                       {-0.08f, 0.14f},
                       {-0.3f, 1.0f},
                       {0.6f, -0.24f},
                       {0.08f, -0.24f},
                       {0.5f, -1.0f}}),
              0.03f);
}

Shape Stopwatch() {
  const Vec2 c{0, 0.14f};
  const Shape dial = Subtract(Circle(c, 0.84f), Circle(c, 0.6f));
  const Shape hands = Union(Capsule(c, {0, -0.32f}, 0.1f), Capsule(c, {0.3f, 0.3f}, 0.1f));
  return Union({dial, hands, Circle(c, 0.14f), Box({0, -0.86f}, {0.24f, 0.11f}, 0.06f), Box({0, -0.74f}, {0.09f, 0.1f}),
                Turn(Box({0.66f, -0.56f}, {0.13f, 0.08f}, 0.04f), {0.66f, -0.56f}, Radians(45))});
}

Shape Coin() {
  return Subtract(Circle({0, 0}, 0.96f), Union(Ring({0, 0}, 0.72f, 0.055f), Star({0, 0}, 0.42f, 0.19f, 5)));
}

Shape Crown() {
  const Shape body = Polygon({{-0.84f, 0.46f},
                              {-0.96f, -0.42f},
                              {-0.44f, 0.02f},
                              {0, -0.66f},
                              {0.44f, 0.02f},
                              {0.96f, -0.42f},
                              {0.84f, 0.46f}});
  const Shape band = Box({0, 0.68f}, {0.84f, 0.14f}, 0.06f);
  return Union({Subtract(body, Box({0, 0.52f}, {1, 0.07f})), band, Circle({-0.96f, -0.56f}, 0.15f),
                Circle({0, -0.82f}, 0.16f), Circle({0.96f, -0.56f}, 0.15f)});
}

Shape Gear() {
  std::vector<Shape> teeth{Circle({0, 0}, 0.7f)};
  // A tooth spans y from -1.0 to -0.6 before it is turned, so it overlaps the disc of radius 0.7
  // and leaves no seam. Eight steps of 45 degrees close the circle.
  for (int i = 0; i < 8; ++i)
    teeth.push_back(Turn(Box({0, -0.8f}, {0.17f, 0.2f}, 0.05f), {0, 0}, Radians(45.0f * static_cast<float>(i))));
  return Subtract(Union(std::move(teeth)), Circle({0, 0}, 0.3f));
}

// The tips fall at -0.72 and 0 and the lower ends at 0.72, which keeps the pair centred on the
// origin.
Shape DoubleChevron() { return Union(Chevron(-0.36f), Chevron(0.36f)); }

Shape Clipboard() {
  const Shape board = Box({0, 0.12f}, {0.7f, 0.86f}, 0.14f);
  const Shape lines =
      Union({Capsule({-0.36f, -0.12f}, {0.36f, -0.12f}, 0.07f), Capsule({-0.36f, 0.22f}, {0.36f, 0.22f}, 0.07f),
             Capsule({-0.36f, 0.56f}, {0.12f, 0.56f}, 0.07f)});
  // The lines are cut from the board first; the clip then gets its own gap of 0.09 and is joined
  // last, so it stays whole.
  return Inlay(Subtract(board, lines), Box({0, -0.74f}, {0.34f, 0.15f}, 0.08f), 0.09f);
}

Shape Book() {
  // The inner edge at -0.08 grows to -0.04, so the page and its mirror image leave a spine 0.08
  // wide between them.
  const Shape left = Grow(Polygon({{-0.94f, -0.66f}, {-0.08f, -0.5f}, {-0.08f, 0.84f}, {-0.94f, 0.68f}}), 0.04f);
  return Union(left, MirrorX(left, 0));
}

Shape Robot() {
  const Shape head = Box({0, 0.2f}, {0.76f, 0.6f}, 0.26f);
  const Shape face = Union(
      {Circle({-0.32f, 0.12f}, 0.15f), Circle({0.32f, 0.12f}, 0.15f), Capsule({-0.22f, 0.48f}, {0.22f, 0.48f}, 0.06f)});
  return Union({Subtract(head, face), Capsule({0, -0.42f}, {0, -0.74f}, 0.07f), Circle({0, -0.82f}, 0.14f),
                Box({-0.9f, 0.2f}, {0.1f, 0.24f}, 0.05f), Box({0.9f, 0.2f}, {0.1f, 0.24f}, 0.05f)});
}

Shape Flag() {
  const Shape cloth =
      Grow(Polygon({{-0.46f, -0.86f}, {0.86f, -0.86f}, {0.52f, -0.46f}, {0.86f, -0.06f}, {-0.46f, -0.06f}}), 0.04f);
  return Union({Capsule({-0.62f, -0.92f}, {-0.62f, 0.92f}, 0.09f), cloth, Box({-0.62f, 0.92f}, {0.3f, 0.07f}, 0.05f)});
}

Shape Cube() {
  const Shape hex = Grow(RegularPolygon({0, 0}, 0.88f, 6), 0.04f);
  const Shape edges = Union({Capsule({0, 0.05f}, {0, 0.95f}, 0.05f), Capsule({0, 0.05f}, {-0.8f, -0.42f}, 0.05f),
                             Capsule({0, 0.05f}, {0.8f, -0.42f}, 0.05f)});
  return Subtract(hex, edges);
}

Shape Speaker() {
  // Box and cone share the half height 0.28 where they meet, and they are grown together so that
  // the joint stays flush.
  return Grow(Union(Box({-0.6f, 0}, {0.2f, 0.28f}, 0.04f),
                    Polygon({{-0.44f, -0.28f}, {0.12f, -0.74f}, {0.12f, 0.74f}, {-0.44f, 0.28f}})),
              0.05f);
}

Shape SpeakerWaves() {
  // Both arcs are centred at x = 0.12, the wide end of the cone in Speaker. A shift given to one
  // of the two glyphs must be given to the other.
  return Union(Arc({0.12f, 0}, 0.44f, 0.08f, Radians(-48), Radians(48)),
               Arc({0.12f, 0}, 0.78f, 0.08f, Radians(-52), Radians(52)));
}

Shape Note() {
  const Shape heads = Union(Turn(Box({-0.44f, 0.62f}, {0.26f, 0.19f}, 0.19f), {-0.44f, 0.62f}, Radians(-20)),
                            Turn(Box({0.5f, 0.44f}, {0.26f, 0.19f}, 0.19f), {0.5f, 0.44f}, Radians(-20)));
  const Shape stems =
      Union(Capsule({-0.22f, 0.56f}, {-0.22f, -0.6f}, 0.07f), Capsule({0.72f, 0.38f}, {0.72f, -0.78f}, 0.07f));
  // The bar runs from -0.29 to 0.79, which are the outer edges of the stems: -0.22 - 0.07 and 0.72
  // + 0.07.
  return Union({heads, stems, Polygon({{-0.29f, -0.66f}, {0.79f, -0.86f}, {0.79f, -0.56f}, {-0.29f, -0.36f}})});
}

Shape Slash() { return Capsule({-0.82f, -0.82f}, {0.82f, 0.82f}, 0.1f); }

Shape Gift() {
  const Shape body = Union(Box({0, 0.36f}, {0.74f, 0.54f}, 0.08f), Box({0, -0.3f}, {0.88f, 0.2f}, 0.08f));
  const Shape grooves = Union(Box({-0.2f, 0.1f}, {0.035f, 1}), Box({0.2f, 0.1f}, {0.035f, 1}));
  const Shape lidGap = Box({0, -0.06f}, {1, 0.04f});
  const Shape bow = Union(Ring({-0.3f, -0.7f}, 0.2f, 0.08f), Ring({0.3f, -0.7f}, 0.2f, 0.08f));
  // The bow is joined after the cut; otherwise the grooves at x = -0.2 and 0.2 would slice through
  // its rings.
  return Union(Subtract(body, Union(grooves, lidGap)), bow);
}

Shape Lock() {
  // With y pointing down, the angles from pi to 2 pi trace the upper half circle. The legs start
  // at its ends and run down into the body, so no gap shows.
  const Shape shackle =
      Union({Arc({0, -0.28f}, 0.44f, 0.13f, kPi, 2 * kPi), Capsule({-0.44f, -0.28f}, {-0.44f, 0.1f}, 0.13f),
             Capsule({0.44f, -0.28f}, {0.44f, 0.1f}, 0.13f)});
  const Shape keyhole =
      Union(Circle({0, 0.32f}, 0.14f), Polygon({{-0.07f, 0.36f}, {0.07f, 0.36f}, {0.12f, 0.68f}, {-0.12f, 0.68f}}));
  return Union(shackle, Subtract(Box({0, 0.42f}, {0.74f, 0.52f}, 0.16f), keyhole));
}

Shape Check() { return Polyline({{-0.72f, 0.02f}, {-0.22f, 0.52f}, {0.76f, -0.56f}}, 0.18f); }

Shape Merge() {
  return Union({Capsule({-0.74f, -0.84f}, {0, -0.12f}, 0.14f), Capsule({0.74f, -0.84f}, {0, -0.12f}, 0.14f),
                Arrow({0, -0.2f}, {0, 1.0f}, 0.15f, 0.46f, 0.4f), Circle({-0.74f, -0.84f}, 0.2f),
                Circle({0.74f, -0.84f}, 0.2f)});
}

Shape Launch() {
  const Shape dome = Intersect(Circle({0, 0.86f}, 0.56f), HalfPlane({-1, 0.86f}, {1, 0.86f}));
  return Union({dome, Box({0, 0.9f}, {0.8f, 0.09f}, 0.05f), Arrow({0, 0.2f}, {0, -1.0f}, 0.13f, 0.44f, 0.38f)});
}

Shape Reflect() {
  // The mirror turns about this point and both beam parts meet in it, so moving it moves the whole
  // bend together.
  const Vec2 hit{-0.3f, 0.1f};
  const Shape mirror = Turn(Box(hit, {0.72f, 0.15f}, 0.06f), hit, Radians(-45));
  const Shape beam = Union(Capsule({hit.x, 1.0f}, hit, 0.12f), Arrow(hit, {1.0f, hit.y}, 0.12f, 0.44f, 0.36f));
  return Inlay(beam, mirror, 0.09f);
}

Shape MapPin() {
  // The upper corners of the triangle are about 0.61 from the circle's centre, just inside its
  // radius of 0.62, so they do not stick out of the round head.
  const Shape drop = Union(Circle({0, -0.3f}, 0.62f), Polygon({{-0.54f, -0.02f}, {0.54f, -0.02f}, {0, 0.98f}}));
  return Subtract(drop, Circle({0, -0.3f}, 0.26f));
}

Shape StarBadge() { return Grow(Star({0, 0.06f}, 0.92f, 0.42f, 5), 0.04f); }

Shape Sparkle() {
  return Polygon(
      {{0, -1}, {0.16f, -0.16f}, {1, 0}, {0.16f, 0.16f}, {0, 1}, {-0.16f, 0.16f}, {-1, 0}, {-0.16f, -0.16f}});
}

}  // namespace Art::Glyph
