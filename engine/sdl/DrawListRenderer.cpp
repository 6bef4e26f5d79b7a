/*
 * Turns a frame's draw commands into batches of textured quads. Draw first resolves the visible
 * glyphs into frameGlyphs, then walks the list again in order, and AddQuad writes four
 * screen-space vertices per quad into one shared buffer. A change of texture or blend mode, or a
 * full buffer, makes Flush send what has gathered; Draw flushes once more at the end. List order
 * is kept throughout, so later commands paint over earlier ones.
 */
#include "engine/sdl/DrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/GlyphQuad.h"
#include "engine/sdl/FontAtlas.h"
#include "engine/sdl/TextureStore.h"

// Flush hands the vertex buffer to SDL through a cast, so size and field offsets must match
// SDL_Vertex exactly.
static_assert(sizeof(DrawListRenderer::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawListRenderer::Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawListRenderer::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Must stay a multiple of four: 16384 vertices make 4096 quads, which use 24576 indices.
constexpr size_t kBatchVertices = 4 * 4096;

// Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, as the cast could not hold them.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

DrawListRenderer::Vertex ColorVertex(Color c) {
  return {0, 0, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a), 0, 0};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TextureStore& textures, FontAtlas* font)
    : renderer(renderer), textures(textures), font(font), vertices(kBatchVertices) {
  indices.reserve(kBatchVertices / 4 * 6);
  // Quads share no vertices, so the pattern never changes: the second quad has base 4 and gets 4,
  // 5, 6, 4, 6, 7. A shorter batch uses just the front of this list.
  for (int base = 0; base < static_cast<int>(kBatchVertices); base += 4) {
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
}

void DrawListRenderer::Draw(const DrawList& list, int screenHeight) {
  flipHeight = static_cast<float>(screenHeight);
  current = nullptr;
  // Forgets last frame's pointer, so the first sprite asks the store again.
  lastTexture = nullptr;
  FindGlyphs(list);
  size_t glyphAt = 0;
  for (const DrawCommand& command : list.commands) {
    const Vertex color = ColorVertex(command.color);
    // This must skip the same commands as FindGlyphs, which tests the same rounded alpha.
    // Otherwise glyphAt would drift and later characters would show the wrong pictures.
    if (color.a == 0) continue;
    if (command.kind == DrawKind::Glyph) {
      const FrameGlyph& glyph = frameGlyphs[glyphAt++];
      if (glyph.glyph) AddGlyph(command, glyph, color);
      continue;
    }
    const Rect& r = command.local;
    AddQuad(TextureOf(command.texture), command.blend, command.toScreen,
            {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMin(), r.yMax()}},
            command.uv, color);
  }
  Flush();
}

SDL_Texture* DrawListRenderer::TextureOf(TextureId id) {
  if (!lastTexture || id != lastId) {
    lastId = id;
    lastTexture = textures.Get(id);
  }
  return lastTexture;
}

void DrawListRenderer::FindGlyphs(const DrawList& list) {
  frameGlyphs.clear();
  for (const DrawCommand& command : list.commands) {
    if (command.kind == DrawKind::Glyph && Channel(command.color.a) != 0) frameGlyphs.push_back(GlyphOf(command));
  }
}

// The atlas glyph a glyph command shows, rasterised on first use; none when nothing is drawn.
DrawListRenderer::FrameGlyph DrawListRenderer::GlyphOf(const DrawCommand& command) const {
  if (!font || !font->IsOpen() || command.fontSize <= 0) return {};
  // The raster size follows the height on screen, while the quad is built in local units. With
  // font size 20, a vertical scale of 2 and a raster of 40, each raster pixel is 0.5 local units.
  const int raster = FontAtlas::RasterSize(command.fontSize * command.toScreen.ScaleY());
  const FontAtlas::Glyph& glyph = font->Find(command.codepoint, raster);
  if (!glyph.texture) return {};
  // The pointer outlives later Find calls in the same pass, because an unordered_map does not move
  // its elements when it grows.
  return {&glyph, command.fontSize / static_cast<float>(raster)};
}

void DrawListRenderer::AddGlyph(const DrawCommand& command, const FrameGlyph& shown, const Vertex& color) {
  const FontAtlas::Glyph& glyph = *shown.glyph;
  const GlyphBox box{glyph.left, glyph.bottom, glyph.right, glyph.top};
  const Rect uv{glyph.u0, glyph.v0, glyph.u1 - glyph.u0, glyph.v1 - glyph.v0};
  for (int pass = 0; pass < GlyphPasses(command); ++pass) {
    AddQuad(glyph.texture, BlendMode::Alpha, command.toScreen, GlyphCorners(command, box, shown.unitsPerPixel, pass), uv,
            color);
  }
}

// Corners go lower-left, lower-right, upper-right, upper-left; v runs down from the top.
void DrawListRenderer::AddQuad(SDL_Texture* texture, BlendMode blend, const Affine2D& toScreen,
                               const std::array<Vector2, 4>& corners, Rect uv, const Vertex& color) {
  // The flush has to come before current and currentBlend change, since it draws the gathered
  // quads with the old pair.
  if (texture != current || blend != currentBlend || batchVertices + 4 > kBatchVertices) {
    Flush();
    current = texture;
    currentBlend = blend;
  }
  const std::array<Vector2, 4> texCoords{Vector2{uv.xMin(), uv.yMax()}, Vector2{uv.xMax(), uv.yMax()},
                                         Vector2{uv.xMax(), uv.yMin()}, Vector2{uv.xMin(), uv.yMin()}};
  Vertex* out = vertices.data() + batchVertices;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 p = toScreen.Apply(corners[i]);
    out[i] = color;
    out[i].x = p.x;
    // With a screen height of 720, a point at y 100 lands at 620.
    out[i].y = flipHeight - p.y;
    out[i].u = texCoords[i].x;
    out[i].v = texCoords[i].y;
  }
  batchVertices += 4;
}

// The blend mode belongs to the texture in SDL, so it is set for each batch: a picture may be
// drawn as light in one place and painted in another.
void DrawListRenderer::Flush() {
  if (batchVertices == 0) return;
  // Without a texture SDL fills the triangles with the vertex colours alone.
  if (current) {
    SDL_SetTextureBlendMode(current, currentBlend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer, current, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(batchVertices), indices.data(), static_cast<int>(batchVertices / 4 * 6));
  batchVertices = 0;
}
