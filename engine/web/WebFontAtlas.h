#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/GlyphAtlasLayout.h"
#include "engine/render/GlyphQuad.h"

/// The game font in the browser: characters drawn by the browser's own fonts through a 2D
/// canvas (so every script the device shows needs no font download), each rasterised once per
/// pixel size into shared WebGL atlas textures. It also gives layout the font's metrics,
/// measured at one reference size and scaled. Needs the WebGL context to be current.
class WebFontAtlas final : public FontMetrics {
 public:
  /// A character's picture in the atlas; texture 0 for characters with no ink (spaces).
  struct Glyph {
    unsigned texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    GlyphBox box;  ///< raster pixels around the pen
  };

  WebFontAtlas();
  ~WebFontAtlas() override;
  WebFontAtlas(const WebFontAtlas&) = delete;
  WebFontAtlas& operator=(const WebFontAtlas&) = delete;

  /// The glyph at a raster size (GlyphAtlasLayout::RasterSize), rasterised on first use.
  const Glyph& Find(char32_t codepoint, int pixelSize);
  /// After the WebGL context was lost and restored: the atlas pages of the old context are
  /// forgotten and every glyph is drawn again on its next use (the metrics stay).
  void Restore();

  float Advance(char32_t codepoint, float size) override;
  float LineHeight(float size) override { return lineHeight * size; }
  float Ascent(float size) override { return ascent * size; }

 private:
  Glyph Rasterise(char32_t codepoint, int pixelSize);
  bool Allocate(int width, int height, GlyphAtlasLayout::Place& place);

  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<char32_t, float> advances;  // em fractions
  float lineHeight = 1.19f, ascent = 0.94f;      // em fractions
  std::vector<unsigned> pages;
  GlyphAtlasLayout layout;
  std::vector<unsigned char> raster;  // the browser's drawing of one character
};
