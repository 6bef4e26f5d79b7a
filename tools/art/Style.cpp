/*
 * Paints the shared looks as stacks of Painter calls whose order matters: halos and shadows first,
 * then the body, then any sheen, inner glow and edge line on top. Halo and shadow sizes derive
 * from the caller's radius, core, height or lip, so a look scales with its shape. Those arguments
 * must therefore match the shape's real extent.
 */
#include "tools/art/Style.h"

namespace Art::Style {

void NeonGlyph(Painter& p, const Shape& shape, Vec2 centre, float radius, Rgba hue) {
  p.Glow(shape, radius * 0.7f, Lighten(hue, 0.25f), 0.3f);
  p.Glow(shape, radius * 0.24f, Lighten(hue, 0.5f), 0.45f);
  p.Fill(shape, Linear(centre - Vec2{0, radius}, centre + Vec2{0, radius}, Lighten(hue, 0.88f), Lighten(hue, 0.42f)));
  // The diagonal runs from lower left to upper right, so the half towards the upper left is
  // brightened.
  p.Fill(Intersect(shape, HalfPlane(centre + Vec2{-1, 1}, centre + Vec2{1, -1})), kWhite, 0.22f);
  p.InnerGlow(shape, radius * 0.2f, hue, 0.55f);
}

void WhiteGlyph(Painter& p, const Shape& shape, Vec2 centre, float radius) {
  p.Shadow(shape, {0, radius * 0.08f}, radius * 0.09f, 0.5f);
  p.Fill(shape, Linear(centre - Vec2{0, radius}, centre + Vec2{0, radius}, kWhite, Hex(0xD4DAEE)));
}

void LightLine(Painter& p, Vec2 a, Vec2 b, float core, Rgba hue, float strength) {
  const Shape line = Capsule(a, b, core);
  // A wide faint halo under a tighter, stronger one makes the light fall off gradually; `strength`
  // scales all three layers.
  p.Glow(line, core * 7, Lighten(hue, 0.1f), 0.32f * strength);
  p.Glow(line, core * 2.5f, Lighten(hue, 0.3f), 0.75f * strength);
  p.Fill(line, Lighten(hue, 0.75f), strength);
}

void GlassPlate(Painter& p, const Shape& plate, float top, float bottom, Rgba rim, float rimStrength) {
  const float h = bottom - top;
  p.Shadow(plate, {0, h * 0.035f}, h * 0.05f, 0.6f);
  p.Fill(plate, Linear({0, top}, {0, bottom}, Hex(0x1E2750), Hex(0x0B1024)));
  p.Fill(plate, Linear({0, top}, {0, top + h * 0.5f}, WithAlpha(kWhite, 0.09f), WithAlpha(kWhite, 0)));
  p.InnerGlow(plate, h * 0.13f, rim, rimStrength);
  // The inset is half the stroke width; change the two together.
  p.Stroke(Grow(plate, -0.75f), 1.5f,
           Linear({0, top}, {0, bottom}, WithAlpha(Lighten(rim, 0.5f), 0.85f), WithAlpha(rim, 0.35f)));
}

void ButtonFace(Painter& p, Vec2 centre, Vec2 half, float radius, float lip, const Palette::ButtonColours& colours,
                float press) {
  // Only the face moves, while the lip and its shadow stay put. A lip of 7 with press 0.7 drops
  // the face by 4.9 and leaves 2.1 showing.
  const float drop = lip * press;
  const Vec2 face = centre + Vec2{0, drop};
  const Shape faceShape = Box(face, half, radius);
  const Shape lipShape = Box(centre + Vec2{0, lip}, half, radius);
  p.Shadow(lipShape, {0, lip * 0.5f}, lip * 0.6f, 0.45f);
  p.Fill(lipShape, colours.lip);
  const float top = face.y - half.y, bottom = face.y + half.y;
  // Darkening is a fixed step for any press above 0, not proportional to it.
  const Rgba faceTop = press > 0 ? Darken(colours.top, 0.12f) : colours.top;
  const Rgba faceBottom = press > 0 ? Darken(colours.bottom, 0.12f) : colours.bottom;
  p.Fill(faceShape, Linear({0, top}, {0, bottom}, faceTop, faceBottom));
  // Only the y of the two points matters: the line runs to +x just above the face's centre and
  // keeps the part over it. It follows `face`, so the gloss moves with a press.
  const Shape gloss = Intersect(Grow(faceShape, -half.y * 0.12f),
                                HalfPlane({-1, face.y - half.y * 0.05f}, {1, face.y - half.y * 0.05f}));
  p.Fill(gloss, Linear({0, top}, {0, face.y}, WithAlpha(kWhite, 0.34f), WithAlpha(kWhite, 0.06f)));
  p.InnerGlow(faceShape, half.y * 0.35f, Darken(colours.bottom, 0.3f), 0.35f);
  p.Stroke(Grow(faceShape, -0.75f), 1.5f,
           Linear({0, top}, {0, bottom}, WithAlpha(Lighten(colours.top, 0.6f), 0.9f), WithAlpha(colours.bottom, 0)));
}

}  // namespace Art::Style
