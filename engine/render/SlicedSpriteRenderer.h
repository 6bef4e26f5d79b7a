#pragma once
#include "engine/render/SpriteRenderer.h"

/// A sprite renderer that starts in sliced drawing: the nine-slice picture fills `size`.
class SlicedSpriteRenderer : public SpriteRenderer {
 public:
  SlicedSpriteRenderer() { drawMode = SpriteDrawMode::Sliced; }
};
