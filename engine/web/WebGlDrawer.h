#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/web/WebFontAtlas.h"

class WebTextures;

/// Draws a frame's DrawList with WebGL 2: consecutive commands on the same texture (sprites of
/// one picture, or all glyphs of an atlas page) with the same blend mode go out as one draw
/// call. Needs the WebGL context to be current.
class WebGlDrawer {
 public:
  WebGlDrawer(WebTextures& textures, WebFontAtlas& font);
  ~WebGlDrawer();
  WebGlDrawer(const WebGlDrawer&) = delete;
  WebGlDrawer& operator=(const WebGlDrawer&) = delete;

  /// False, with a log line, when the shaders did not build; nothing is drawn then.
  bool ready() const { return program != 0; }
  /// Clears to `clear` and draws the list on a drawing buffer of `width` × `height` pixels.
  void Draw(const DrawList& list, int width, int height, Color clear);
  /// After the WebGL context was lost and restored: the program and buffers are made again
  /// (those of the old context are forgotten, not deleted).
  void Restore();

  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };

 private:
  void Build();
  void AddQuad(unsigned texture, BlendMode blend, const Affine2D& toScreen, const Vector2 (&corners)[4], Rect uv,
               const Vertex& color);
  void AddGlyph(const DrawCommand& command, const Vertex& color);
  void Flush();

  WebTextures& textures;
  WebFontAtlas& font;
  unsigned program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  int screenUniform = -1;
  unsigned current = 0;
  BlendMode currentBlend = BlendMode::Alpha;
  std::vector<Vertex> vertices;
  size_t batchVertices = 0;
};
