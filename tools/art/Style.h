#pragma once
#include "tools/art/Painter.h"
#include "tools/art/Palette.h"

/// The looks the pictures share, so that props, icons and panels read as one set.
namespace Art::Style {

/// A symbol lit in `hue`: a soft halo, a pale body shaded from the top, a bright upper facet
/// and a saturated rim. Pale parts stay the hue when the game tints the picture with it.
void NeonGlyph(Painter& p, const Shape& shape, Vec2 centre, float radius, Rgba hue);

/// A white symbol with a soft drop shadow, for icons the game tints or lays on coloured backs.
void WhiteGlyph(Painter& p, const Shape& shape, Vec2 centre, float radius);

/// A line of light from `a` to `b`: a white core inside a halo of `hue`.
void LightLine(Painter& p, Vec2 a, Vec2 b, float core, Rgba hue, float strength = 1);

/// A dark glass plate: drop shadow, night-blue body, sheen on the upper part, rim light in
/// `rim` and a thin edge line.
void GlassPlate(Painter& p, const Shape& plate, float top, float bottom, Rgba rim, float rimStrength);

/// A raised button face with a lip under it; `press` (0 to 1) pushes the face down onto the lip.
void ButtonFace(Painter& p, Vec2 centre, Vec2 half, float radius, float lip, const Palette::ButtonColours& colours,
                float press);

}  // namespace Art::Style
