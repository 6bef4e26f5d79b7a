#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RichText.h"

class FontMetrics;

/// Where a text block sits in its box and how its lines line up.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextLayoutSettings {
  float fontSize = 14;
  float lineSpacing = 1;  ///< factor on the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       ///< break lines that would pass the box's right edge
  bool truncate = false;  ///< drop lines that would reach below the box
  float minFontSize = 0;  ///< above 0: a text that does not fit shrinks (rich-text sizes alike) down to this size
};

/// One character of the source text, placed. Every character gets one, so index i is the i-th
/// character of the visible text; spaces, line breaks and truncated lines are not drawn.
struct PlacedGlyph {
  char32_t codepoint = 0;
  float x = 0, baseline = 0;  ///< pen position in the box's units (y up)
  float size = 0;
  float advance = 0;
  bool drawn = false;
  bool hasColor = false;  ///< else the component's own colour
  Color color;
  bool bold = false, italic = false;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;   ///< widest kept line
  float height = 0;  ///< all kept lines
  int lineCount = 0;
  bool overflows = false;  ///< lines were cut, a word was split, or the text reaches past the box's width or height
};

/// Lays runs out in `box`: lines break at '\n', and when wrapping also after spaces and on either
/// side of CJK characters, by the usual rules of Chinese typography (no line starts with a
/// closing mark or ends with an opening one, and a wrapped paragraph does not end on a lone word
/// or character where a break one unit earlier fits); a word too long for a line is split, which
/// counts as overflowing. Each line is aligned on its own.
/// A box of zero width places the block around the box's corner by the alignment. With
/// minFontSize set, a text that overflows its box is laid out at the largest size that fits.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, Rect box,
                            FontMetrics& metrics);

/// The box the drawn characters of a layout take, in the layout's units: from the first pen
/// position to the last advance, and from the tallest ascent to the lowest descent (the line
/// height below the ascent). Zero-sized when nothing is drawn.
Rect DrawnBounds(const TextLayoutResult& layout, FontMetrics& metrics);
