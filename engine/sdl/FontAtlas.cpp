/*
 * Renders characters with SDL_ttf, trims them to their inked pixels and packs them into page
 * textures. Find is the way in for drawing: on a miss, Rasterise opens the font at that size,
 * measures the ink, reserves a place through Allocate and uploads the pixels. Layout uses Advance,
 * LineHeight and Ascent instead, which scale figures measured at the reference size and need no
 * texture. Fonts, glyphs and advances are cached until destruction, and nothing is evicted.
 */
#include "engine/sdl/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlasLayout.h"

namespace {

constexpr int kReferenceSize = 64;
constexpr int kPageSize = GlyphAtlasLayout::kPageSize;
// An empty pixel on each side keeps smoothed sampling from picking up a neighbour: ink 10 wide
// takes 12.
constexpr int kPadding = 1;
constexpr int kLargestRaster = GlyphAtlasLayout::kLargestRaster;
constexpr char32_t kMissingGlyph = 0x25A1;  // □

uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
  // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
  return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
}

// Bounding box of the pixels with any alpha; false when there are none.
bool InkBox(SDL_Surface* surface, int& x0, int& y0, int& x1, int& y1) {
  // Starts inside out, so the first inked pixel sets all four sides, and x1 stays at -1 when there
  // is none.
  x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // Alpha is the top byte of the 32-bit ARGB pixels that blended rendering produces.
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  SDL_UnlockSurface(surface);
  return x1 >= x0;
}

}  // namespace

FontAtlas::FontAtlas(SDL_Renderer* renderer, FontFile file) : renderer(renderer), file(std::move(file)) {
  // The reference is owned by the fonts map like any other size. If it fails to open, IsOpen stays
  // false and line height and ascent stay 0.
  reference = FontAt(kReferenceSize);
  if (!reference) return;
  lineHeight = static_cast<float>(TTF_FontLineSkip(reference)) / kReferenceSize;
  ascent = static_cast<float>(TTF_FontAscent(reference)) / kReferenceSize;
}

FontAtlas::~FontAtlas() {
  // The atlas must be destroyed before its renderer, because SDL destroys a renderer's textures
  // along with it.
  for (SDL_Texture* page : pages) SDL_DestroyTexture(page);
  for (auto& [size, font] : fonts) {
    if (font) TTF_CloseFont(font);
  }
}

int FontAtlas::RasterSize(float pixels) { return GlyphAtlasLayout::RasterSize(pixels); }

TTF_Font* FontAtlas::FontAt(int pixelSize) {
  if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) Log::Error("cannot open font " + file.path + ": " + TTF_GetError());
  // A failed open is stored as null, so each size is tried and logged once.
  fonts.emplace(pixelSize, font);
  return font;
}

char32_t FontAtlas::Drawable(TTF_Font* font, char32_t codepoint) const {
  if (TTF_GlyphIsProvided32(font, codepoint)) return codepoint;
  // Characters the font lacks show as the box, or as a question mark when the box is missing too.
  return TTF_GlyphIsProvided32(font, kMissingGlyph) ? kMissingGlyph : U'?';
}

float FontAtlas::Advance(char32_t codepoint, float size) {
  // Without a font, text still gets a plausible width: size 20 advances 11.
  if (!reference) return 0.55f * size;
  auto it = advances.find(codepoint);
  if (it == advances.end()) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(reference, Drawable(reference, codepoint), &minx, &maxx, &miny, &maxy, &advance);
    // Stored per unit of size: an advance of 32 at the reference size 64 becomes 0.5, which is 10
    // at size 20.
    it = advances.emplace(codepoint, static_cast<float>(advance) / kReferenceSize).first;
  }
  return it->second * size;
}

float FontAtlas::LineHeight(float size) { return lineHeight * size; }

float FontAtlas::Ascent(float size) { return ascent * size; }

const FontAtlas::Glyph& FontAtlas::Find(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kLargestRaster);
  const uint64_t key = GlyphKey(codepoint, pixelSize);
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
  // Blank and failed glyphs are stored as well, with a null texture, so they are not rendered
  // again.
  return glyphs.emplace(key, Rasterise(codepoint, pixelSize)).first->second;
}

FontAtlas::Glyph FontAtlas::Rasterise(char32_t codepoint, int pixelSize) {
  Glyph glyph;
  TTF_Font* font = FontAt(pixelSize);
  if (!font) return glyph;
  const char32_t shown = Drawable(font, codepoint);
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, shown, SDL_Color{255, 255, 255, 255});
  if (!surface) return glyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font, shown, &minx, &maxx, &miny, &maxy, &advance);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, page = 0, ax = 0, ay = 0;
  // With no ink w is 0 and h has no meaning; the test of w below keeps it from being used.
  const int w = InkBox(surface, x0, y0, x1, y1) ? x1 - x0 + 1 : 0, h = y1 - y0 + 1;
  if (w > 0 && Allocate(w + 2 * kPadding, h + 2 * kPadding, page, ax, ay)) {
    // The rendered surface starts at the pen (or left of it for glyphs that reach back) and its
    // top row is the font's ascent line.
    const int originX = std::min(0, minx), fontAscent = TTF_FontAscent(font);
    SDL_Rect source{x0, y0, w, h};
    SDL_Surface* ink = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Copies colour and alpha unchanged. Blending onto the empty surface would darken the soft
    // edges.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, &source, ink, nullptr);
    const SDL_Rect target{ax + kPadding, ay + kPadding, w, h};
    SDL_UpdateTexture(pages[static_cast<size_t>(page)], &target, ink->pixels, ink->pitch);
    SDL_FreeSurface(ink);
    glyph.texture = pages[static_cast<size_t>(page)];
    glyph.u0 = static_cast<float>(target.x) / kPageSize;
    glyph.v0 = static_cast<float>(target.y) / kPageSize;
    glyph.u1 = static_cast<float>(target.x + w) / kPageSize;
    glyph.v1 = static_cast<float>(target.y + h) / kPageSize;
    glyph.left = static_cast<float>(originX + x0);
    glyph.right = static_cast<float>(originX + x0 + w);
    // Surface rows count down from the ascent line, the box counts up from the baseline. With
    // ascent 30, first inked row 10 and height 20, top is 20 and bottom 0.
    glyph.top = static_cast<float>(fontAscent - y0);
    glyph.bottom = static_cast<float>(fontAscent - y0 - h);
  }
  SDL_FreeSurface(surface);
  return glyph;
}

bool FontAtlas::Allocate(int width, int height, int& page, int& x, int& y) {
  GlyphAtlasLayout::Place place;
  if (!layout.Allocate(width, height, place)) return false;
  if (place.newPage) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (texture) {
      // A new texture's contents are undefined, so the page is cleared; otherwise the padding
      // could show stray pixels.
      const std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
      SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      pages.push_back(texture);
    } else {
      Log::Error(std::string("cannot make a glyph atlas page: ") + SDL_GetError());
    }
  }
  // A page that could not be made leaves its glyphs undrawn.
  if (place.page >= static_cast<int>(pages.size())) return false;
  page = place.page;
  x = place.x;
  y = place.y;
  return true;
}
