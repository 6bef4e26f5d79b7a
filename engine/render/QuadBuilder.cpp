/*
 * Turns rectangles, nine-slice pictures and laid-out text into commands at the end of a DrawList.
 * Both picture functions end in AppendQuad, while the three text functions share
 * AppendLaidOutGlyphs and differ only in the colour rule they pass to it. Existing commands are
 * left untouched, so a caller can tell what was added by comparing the command count before and
 * after.
 */
#include "engine/render/QuadBuilder.h"

#include <array>

#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

void AppendQuad(DrawList& list, const Affine2D& toScreen, TextureId texture, Rect local, Rect uv, Color color) {
  DrawCommand& command = list.commands.emplace_back();
  command.kind = DrawKind::Quad;
  command.texture = texture;
  command.toScreen = toScreen;
  command.local = local;
  command.uv = uv;
  command.color = color;
}

namespace {

// Edge sizes along one axis, shrunk together when they would overlap.
std::array<float, 2> FitEdges(float low, float high, float length) {
  const float total = low + high;
  // Edges that fit stay as they are, and the second test keeps a total of zero out of the
  // division. Edges of 30 and 10 in a length of 20 give k = 0.5 and become 15 and 5, which meet
  // exactly.
  if (total <= length || total <= 0) return {low, high};
  const float k = length / total;
  return {low * k, high * k};
}

}  // namespace

void AppendSliced(DrawList& list, const Affine2D& toScreen, TextureId texture, const SpriteInfo& info, Rect local,
                  float unitsPerPixel, Color color) {
  const SpriteBorder& border = info.options.border;
  const float w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  // The picture's size is a divisor further down, so an empty picture takes the plain path
  // together with one that has no border.
  if (border.IsZero() || w <= 0 || h <= 0) {
    AppendQuad(list, toScreen, texture, local, {0, 0, 1, 1}, color);
    return;
  }
  const auto [left, right] = FitEdges(border.left * unitsPerPixel, border.right * unitsPerPixel, local.width);
  const auto [bottom, top] = FitEdges(border.bottom * unitsPerPixel, border.top * unitsPerPixel, local.height);
  const std::array<float, 4> xs{local.xMin(), local.xMin() + left, local.xMax() - right, local.xMax()};
  const std::array<float, 4> ys{local.yMin(), local.yMin() + bottom, local.yMax() - top, local.yMax()};
  // Stretched parts sample half a texel inside their edges, so filtering does not smear the
  // border's pixels along them. v runs down from the picture's top, while y runs up.
  const float du = 0.5f / w, dv = 0.5f / h;
  const std::array<float, 4> us{0, border.left / w, 1 - border.right / w, 1};
  const std::array<float, 4> vs{1, 1 - border.bottom / h, border.top / h, 0};
  // A picture 100 pixels wide with a left border of 20 has us[1] = 0.2, and its stretched middle
  // starts at 0.205. A side without a border keeps the picture's own edge.
  const std::array<float, 4> stretchedUs{0, us[1] + (border.left > 0 ? du : 0), us[2] - (border.right > 0 ? du : 0), 1};
  const std::array<float, 4> stretchedVs{1, vs[1] - (border.bottom > 0 ? dv : 0), vs[2] + (border.top > 0 ? dv : 0), 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // A side without a border gives an empty row or column, and shrunken edges leave no middle.
      if (cell.width <= 0 || cell.height <= 0) continue;
      const auto& u = col == 1 ? stretchedUs : us;
      const auto& v = row == 1 ? stretchedVs : vs;
      // v falls as the row rises, so the row's upper end holds the smaller v and the height comes
      // out positive.
      const Rect uv{u[col], v[row + 1], u[col + 1] - u[col], v[row] - v[row + 1]};
      AppendQuad(list, toScreen, texture, cell, uv, color);
    }
  }
}

namespace {

// Glyph commands carry a pen position on the baseline and no size; the font size travels
// separately.
template <class ColorOf>
void AppendLaidOutGlyphs(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, ColorOf colorOf) {
  for (const PlacedGlyph& g : layout.glyphs) {
    if (!g.drawn) continue;
    DrawCommand& command = list.commands.emplace_back();
    command.kind = DrawKind::Glyph;
    command.codepoint = g.codepoint;
    command.fontSize = g.size;
    command.bold = g.bold;
    command.italic = g.italic;
    command.toScreen = toScreen;
    command.local = Rect{g.x, g.baseline, 0, 0};
    command.color = colorOf(g);
  }
}

}  // namespace

void AppendGlyphs(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color) {
  AppendLaidOutGlyphs(list, toScreen, layout, [color](const PlacedGlyph& g) {
    // Only alpha is combined here: a glyph at 0.5 under a colour at 0.5 ends at 0.25.
    return g.hasColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * color.a} : color;
  });
}

void AppendGreyGlyphs(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color) {
  const Color grey = Greyed(color);
  AppendLaidOutGlyphs(list, toScreen, layout, [grey](const PlacedGlyph& g) {
    return g.hasColor ? Greyed(Color{g.color.r, g.color.g, g.color.b, g.color.a * grey.a}) : grey;
  });
}

void AppendGlyphsInColor(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color) {
  AppendLaidOutGlyphs(list, toScreen, layout, [color](const PlacedGlyph&) { return color; });
}
