#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/GlyphAtlasLayout.h"
#include "engine/sdl/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

/// The game font on one renderer: each character is rasterised once per pixel size into shared
/// atlas textures, so drawing text costs one quad a character. It also gives layout the font's
/// metrics, measured at one reference size and scaled.
class FontAtlas final : public FontMetrics {
 public:
  /// A character's picture in the atlas and its box around the pen, in raster pixels (y up).
  struct Glyph {
    SDL_Texture* texture = nullptr;  ///< none for characters with no ink (spaces)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  FontAtlas(SDL_Renderer* renderer, FontFile file);
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool IsOpen() const { return reference != nullptr; }
  /// The glyph at a raster size (see RasterSize), rasterised on first use.
  const Glyph& Find(char32_t codepoint, int pixelSize);
  /// The raster size used for text shown `pixels` tall: exact when small, in coarser steps
  /// when large, so that animated sizes share glyphs.
  static int RasterSize(float pixels);

  float Advance(char32_t codepoint, float size) override;
  float LineHeight(float size) override;
  float Ascent(float size) override;

 private:
  TTF_Font* FontAt(int pixelSize);
  char32_t Drawable(TTF_Font* font, char32_t codepoint) const;
  Glyph Rasterise(char32_t codepoint, int pixelSize);
  bool Allocate(int width, int height, int& page, int& x, int& y);

  SDL_Renderer* renderer;
  FontFile file;
  TTF_Font* reference = nullptr;  // metrics size
  std::map<int, TTF_Font*> fonts;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<char32_t, float> advances;  // em fractions
  float lineHeight = 0, ascent = 0;              // em fractions
  std::vector<SDL_Texture*> pages;
  GlyphAtlasLayout layout;
};
