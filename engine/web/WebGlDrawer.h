#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/web/WebFontAtlas.h"

class WebTextures;

/// Draws a frame's DrawList with WebGL 2. Every quad is one instance of a shared unit square
/// (a corner, two edges, its part of the texture and its colour: 44 bytes, where four vertices
/// took 80), the whole frame's instances go to the GPU in one upload, and consecutive quads on
/// the same texture (sprites of one picture, or all glyphs of an atlas page) with the same blend
/// mode are one draw call. The upload is what a busy browser waits for. Needs the WebGL context
/// to be current.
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

  /// One quad on the screen: `origin` is its lower-left corner in pixels, `edgeX` and `edgeY`
  /// lead to the lower-right and upper-left ones; `uv` is u0, v0, u1, v1 (v down from the top).
  struct Instance {
    float originX, originY;
    float edgeXx, edgeXy;
    float edgeYx, edgeYy;
    float uv[4];
    uint8_t r, g, b, a;
  };

 private:
  struct Batch {
    unsigned texture = 0;
    BlendMode blend = BlendMode::Alpha;
    size_t first = 0, count = 0;
  };

  void Build();
  void AddQuad(unsigned texture, BlendMode blend, const Affine2D& toScreen, const Vector2 (&corners)[4], Rect uv,
               const Color& color);
  void AddGlyph(const DrawCommand& command, const Color& color);
  void Upload();
  void PointInstancesAt(size_t first);

  WebTextures& textures;
  WebFontAtlas& font;
  unsigned program = 0, vertexArray = 0, cornerBuffer = 0, indexBuffer = 0, instanceBuffer = 0;
  size_t instanceCapacity = 0;  // instances the GPU buffer holds
  int screenUniform = -1;
  std::vector<Instance> instances;  // this frame's, kept between frames
  std::vector<Batch> batches;
};
