#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"

/// Id of a picture in the TextureCache; 0 is plain white (untextured quads).
using TextureId = uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

enum class DrawKind : uint8_t { Quad, Glyph };

/// How a quad meets what is under it: painted over it, or added to it as light (glows, beams).
enum class BlendMode : uint8_t { Alpha, Additive };

/// One thing to draw, in drawing order. A quad is a textured rectangle in local units; a glyph
/// is one character whose picture and size the backend takes from its font atlas.
struct DrawCommand {
  DrawKind kind = DrawKind::Quad;
  bool bold = false;
  bool italic = false;
  BlendMode blend = BlendMode::Alpha;  ///< quads only
  TextureId texture = kWhiteTexture;   ///< quads only
  char32_t codepoint = 0;             ///< glyphs only
  float fontSize = 0;                 ///< glyphs: font size in local units
  Affine2D toScreen;                  ///< local units to screen pixels (origin lower-left, y up)
  Rect local;                         ///< quads: the rectangle; glyphs: pen position in x, y
  Rect uv{0, 0, 1, 1};                ///< quads: part of the texture, v measured down from its top
  Color color;
};

/// The frame's drawing, world first and interface on top, filled by the renderers and read by
/// the window backend. The vector is kept between frames so that filling it allocates nothing.
struct DrawList {
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};
