#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

/// A glyph's box around the pen in raster pixels (y up), as a font atlas keeps it.
struct GlyphBox {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// Quads a glyph command draws: two for bold (the second nudged right), else one.
int GlyphPasses(const DrawCommand& command);
/// Corners in local units of one pass of a glyph command (lower-left, lower-right, upper-right,
/// upper-left); italics slant the top and bottom edges. `unitsPerPixel` maps raster pixels to
/// local units.
std::array<Vector2, 4> GlyphCorners(const DrawCommand& command, const GlyphBox& box, float unitsPerPixel, int pass);
