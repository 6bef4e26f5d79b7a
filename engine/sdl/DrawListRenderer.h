#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
class TextureStore;

/// Draws a frame's DrawList with SDL_RenderGeometry: consecutive commands on the same texture
/// (sprites of one picture, or all glyphs of an atlas page) with the same blend mode go out as
/// one batch. Characters new to the font atlas are rasterised before anything is drawn: adding
/// one to an atlas page that queued drawing already uses would make SDL carry out the queue
/// then and there, in the middle of the frame.
class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, TextureStore& textures, FontAtlas* font);
  /// `screenHeight` flips the list's y-up pixels into SDL's y-down ones.
  void Draw(const DrawList& list, int screenHeight);
  /// Laid out as SDL_Vertex, so batches go to SDL without copying.
  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };

 private:
  void AddQuad(SDL_Texture* texture, BlendMode blend, const Affine2D& toScreen, const std::array<Vector2, 4>& corners,
               Rect uv, const Vertex& color);
  void FindGlyphs(const DrawList& list);
  const FontAtlas::Glyph* GlyphOf(const DrawCommand& command) const;
  void AddGlyph(const DrawCommand& command, const FontAtlas::Glyph& glyph, const Vertex& color);
  void Flush();

  SDL_Renderer* renderer;
  TextureStore& textures;
  FontAtlas* font;
  SDL_Texture* current = nullptr;
  BlendMode currentBlend = BlendMode::Alpha;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<const FontAtlas::Glyph*> frameGlyphs;  // of the shown glyph commands, in list order
  float flipHeight = 0;
};
