/*
 * Computes the corners of a glyph's quads from its pen position and raster box, faking italics by
 * shearing and bold by a second, shifted pass.
 */
#include "engine/render/GlyphQuad.h"

namespace {
constexpr float kItalicSlant = 0.2f;
constexpr float kBoldOffset = 0.04f;  // of the font size
}  // namespace

int GlyphPasses(const DrawCommand& command) { return command.bold ? 2 : 1; }

std::array<Vector2, 4> GlyphCorners(const DrawCommand& command, const GlyphBox& box, float unitsPerPixel, int pass) {
  const float k = unitsPerPixel;
  const float penX = command.local.x, penY = command.local.y;
  const float x0 = penX + box.left * k, x1 = penX + box.right * k;
  const float y0 = penY + box.bottom * k, y1 = penY + box.top * k;
  // The shift grows with height above the baseline: a top 10 units up moves 2 right, while parts
  // below the baseline move left.
  const float slantBottom = command.italic ? box.bottom * k * kItalicSlant : 0;
  const float slantTop = command.italic ? box.top * k * kItalicSlant : 0;
  // Pass 0 stays in place; at font size 50, pass 1 moves 2 units.
  const float dx = static_cast<float>(pass) * command.fontSize * kBoldOffset;
  return {Vector2{x0 + slantBottom + dx, y0}, Vector2{x1 + slantBottom + dx, y0}, Vector2{x1 + slantTop + dx, y1},
          Vector2{x0 + slantTop + dx, y1}};
}
