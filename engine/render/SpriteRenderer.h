#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite in the world around the object's position, at its pivot. Simple drawing shows
/// the picture at its native size (pixels / pixelsPerUnit); sliced drawing fills `size` with a
/// nine-slice picture, so edges stay sharp however far it stretches.
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};  ///< drawn size in world units when sliced
  /// Screen pixels a sliced sprite is drawn at least across each side, so a hairline stays
  /// visible however small the window (0: no floor).
  float minScreenThickness = 0;
  BlendMode blend = BlendMode::Alpha;

  /// The sprite's size in world units as it is drawn.
  Vector2 DrawnSize();
  void Draw(const Affine2D& worldToScreen, DrawContext& context) override;

 private:
  TextureId Texture(DrawContext& context);

  // The texture of `sprite` as of its revision cachedRevision; resolved again once the sprite
  // is replaced, so drawing looks up no path while the picture stays the same.
  uint64_t cachedRevision = 0;
  TextureId cachedId = 0;
};
