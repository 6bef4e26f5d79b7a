#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMarkup.h"

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// Text in its rectangle, in canvas units: fontSize is the em height, lines wrap at the
/// rectangle's width (unless horizontalOverflow is Overflow) and lines below its bottom are cut
/// (unless verticalOverflow is Overflow). With supportRichText the colour, size, bold and italic
/// tags apply; bad tags show as written. With resizeTextForBestFit a text too big for its
/// rectangle is drawn smaller, down to resizeTextMinSize, so it is neither spilled nor cut.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = true;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;

  /// Width of the text on one line per '\n' (no wrapping).
  float preferredWidth();
  /// Height of the text wrapped at the rectangle's width.
  float preferredHeight();
  /// Whether the text, as laid out now, is cut or reaches past its rectangle.
  bool Overflows() { return !text.empty() && Layout().overflows; }
  /// The current layout in the rectangle, in local units.
  const TextLayoutResult& Layout();
  void Draw(const Affine2D& localToScreen, DrawContext& context) override;

 private:
  TextLayoutSettings Settings() const;
  const TextLayoutResult& Layout(FontMetrics& metrics, unsigned revision);

  TextLayoutCache cache;
};
