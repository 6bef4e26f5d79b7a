#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"

class FontMetrics;

/// Text in the world (floating numbers, labels on props), sorted with the sprites. A line of
/// fontSize is fontSize × characterSize / 10 world units tall; the anchor says which point of
/// the text block sits at the object's position, and lines line up the same way. A shadow or an
/// outline keeps numbers readable over bright beams; both fade with the text's alpha.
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
  Color outlineColor{0, 0, 0, 0};       ///< drawn around every character; none while transparent
  float outlineWidth = 0.06f;           ///< of the font size
  float maxWidth = 0;  ///< world units; a wider text is drawn smaller until it fits (0: no limit)
  /// With maxWidth: a wider text is first drawn narrower, down to this share of its width, and
  /// only then smaller (1: never narrower).
  float minSqueeze = 1;

  void Draw(const Affine2D& worldToScreen, DrawContext& context) override;
  /// Where the text's characters are drawn with `worldToScreen`, in screen pixels (y up);
  /// zero-sized when nothing is drawn.
  Rect ScreenBounds(const Affine2D& worldToScreen, FontMetrics& metrics, unsigned metricsRevision);

 private:
  struct Placement {
    const TextLayoutResult* layout = nullptr;
    Affine2D toScreen;  ///< from the layout's units to screen pixels
  };
  Placement Place(const Affine2D& worldToScreen, FontMetrics& metrics, unsigned metricsRevision);

  TextLayoutCache cache;
};
