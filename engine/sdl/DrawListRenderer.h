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
  // A shown glyph command's atlas picture and its local units per raster pixel.
  struct FrameGlyph {
    const FontAtlas::Glyph* glyph = nullptr;
    float unitsPerPixel = 0;
  };
  void AddQuad(SDL_Texture* texture, BlendMode blend, const Affine2D& toScreen, const std::array<Vector2, 4>& corners,
               Rect uv, const Vertex& color);
  void FindGlyphs(const DrawList& list);
  FrameGlyph GlyphOf(const DrawCommand& command) const;
  void AddGlyph(const DrawCommand& command, const FrameGlyph& glyph, const Vertex& color);
  SDL_Texture* TextureOf(TextureId id);
  void Flush();

  SDL_Renderer* renderer;
  TextureStore& textures;
  FontAtlas* font;
  SDL_Texture* current = nullptr;
  BlendMode currentBlend = BlendMode::Alpha;
  // The batch's vertices, sized for a full batch once; the first `batchVertices` are in use.
  std::vector<Vertex> vertices;
  size_t batchVertices = 0;
  std::vector<int> indices;  // two triangles for each quad of a full batch, made once
  std::vector<FrameGlyph> frameGlyphs;  // of the shown glyph commands, in list order
  // The texture of the last quad's id: sprites of one picture follow each other.
  TextureId lastId = kWhiteTexture;
  SDL_Texture* lastTexture = nullptr;
  float flipHeight = 0;
};
