#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"

/// Text in the world (floating numbers, labels on props), sorted with the sprites. A line of
/// fontSize is fontSize × characterSize / 10 world units tall; the anchor says which point of
/// the text block sits at the object's position, and lines line up the same way. A shadow
/// keeps numbers readable over bright beams; it fades with the text's alpha.
class TextMesh : public Renderer {
 public:
  std::string text;
  float fontSize = 40;
  float characterSize = 0.1f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color;
  bool richText = true;
  float lineSpacing = 1;
  Color shadowColor{0, 0, 0, 0};        ///< a copy drawn under the text; none while transparent
  Vector2 shadowOffset{0.06f, -0.09f};  ///< of the font size, x right and y up
  float maxWidth = 0;  ///< world units; a wider text is drawn smaller until it fits (0: no limit)
  /// With maxWidth: a text that would shrink below this share of its size is broken at its
  /// spaces first, its lines stacked upward from where the single line would sit (0: never).
  float minFit = 0;

  void Draw(const Affine2D& worldToScreen, DrawContext& context) override;

 private:
  TextLayoutCache cache;
  TextLayoutCache wrappedCache;  // the broken layout, kept apart so neither evicts the other
};
