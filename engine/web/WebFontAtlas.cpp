/*
 * Rasterises characters through the browser, packs them into texture pages and hands out their
 * texture, uv rectangle and box around the pen. Find looks in the glyph cache first; on a miss
 * Rasterise has the browser draw the character, Allocate finds room, making a page when the layout
 * asks for one, and the ink is copied in. Page numbers from layout index into pages, so the two
 * have to start over together, as in Restore.
 */
#include "engine/web/WebFontAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/web/BrowserCalls.h"

namespace {

constexpr float kReferenceSize = 64;
// The empty border keeps linear filtering at a glyph's edge from picking up its neighbour's ink.
constexpr int kPadding = 1;
constexpr int kPageSize = GlyphAtlasLayout::kPageSize;

uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
  return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
}

// The square the browser draws one character on: room for wide glyphs and for strokes that
// reach left of the pen or below the baseline.
int ExtentFor(int pixelSize) { return pixelSize * 2 + 8; }

}  // namespace

WebFontAtlas::WebFontAtlas() {
  float measured[2] = {0, 0};
  beamora_font_metrics(kReferenceSize, measured);
  if (measured[0] > 0 && measured[1] > 0) {
    ascent = measured[0] / kReferenceSize;
    lineHeight = measured[1] / kReferenceSize;
  }
}

WebFontAtlas::~WebFontAtlas() {
  if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

// The old texture names died with their context, so they are dropped without glDeleteTextures;
// references returned by Find end here too.
void WebFontAtlas::Restore() {
  glyphs.clear();
  pages.clear();
  layout = GlyphAtlasLayout();
}

float WebFontAtlas::Advance(char32_t codepoint, float size) {
  auto it = advances.find(codepoint);
  if (it == advances.end()) {
    // A character measured 32 wide at the reference size of 64 is stored as 0.5, giving 10 at size
    // 20.
    it = advances.emplace(codepoint, beamora_font_advance(codepoint, kReferenceSize) / kReferenceSize).first;
  }
  return it->second * size;
}

const WebFontAtlas::Glyph& WebFontAtlas::Find(char32_t codepoint, int pixelSize) {
  // Clamping comes before the key is built, so out-of-range sizes share the entry of the nearest
  // allowed size. Glyphs with no picture are cached as well and not tried again until Restore.
  pixelSize = std::clamp(pixelSize, 1, GlyphAtlasLayout::kLargestRaster);
  const uint64_t key = GlyphKey(codepoint, pixelSize);
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
  return glyphs.emplace(key, Rasterise(codepoint, pixelSize)).first->second;
}

WebFontAtlas::Glyph WebFontAtlas::Rasterise(char32_t codepoint, int pixelSize) {
  Glyph glyph;
  const int extent = ExtentFor(pixelSize);
  raster.resize(static_cast<size_t>(extent) * static_cast<size_t>(extent) * 4);
  int box[4] = {0, 0, 0, 0};  // x, y, width, height of the ink in the square
  beamora_font_raster(codepoint, pixelSize, extent, raster.data(), box);
  const int w = box[2], h = box[3];
  GlyphAtlasLayout::Place place;
  if (w <= 0 || h <= 0 || !Allocate(w + 2 * kPadding, h + 2 * kPadding, place)) return glyph;
  const int x = place.x + kPadding, y = place.y + kPadding;
  glBindTexture(GL_TEXTURE_2D, pages[static_cast<size_t>(place.page)]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows are read as w pixels wide from the start of raster, so the ink has to lie there tightly
  // packed, not at its place in the square.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raster.data());
  glyph.texture = pages[static_cast<size_t>(place.page)];
  glyph.u0 = static_cast<float>(x) / kPageSize;
  glyph.v0 = static_cast<float>(y) / kPageSize;
  glyph.u1 = static_cast<float>(x + w) / kPageSize;
  glyph.v1 = static_cast<float>(y + h) / kPageSize;
  // The pen stood at (extent / 4, 3 extent / 4) of the square, whose rows run down.
  const float penX = static_cast<float>(extent) / 4, baseline = static_cast<float>(extent) * 3 / 4;
  // For pixelSize 32 the extent is 72, the pen x 18 and the baseline 54: ink at x 20, y 30, 10
  // wide and 24 high gives left 2, right 12, top 24, bottom 0.
  glyph.box.left = static_cast<float>(box[0]) - penX;
  glyph.box.right = static_cast<float>(box[0] + w) - penX;
  glyph.box.top = baseline - static_cast<float>(box[1]);
  glyph.box.bottom = baseline - static_cast<float>(box[1] + h);
  return glyph;
}

bool WebFontAtlas::Allocate(int width, int height, GlyphAtlasLayout::Place& place) {
  if (!layout.Allocate(width, height, place)) return false;
  if (place.newPage) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<unsigned char> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture) pages.push_back(texture);
    else Log::Error("cannot make a glyph atlas page");
  }
  // A page that could not be made leaves its glyphs undrawn.
  return place.page < static_cast<int>(pages.size());
}
