#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/render/FontMetrics.h"

namespace {

// Slack for rounding in summed sizes, so text that fits exactly does not wrap or overflow.
constexpr float kEpsilon = 1e-3f;

struct Line {
  size_t begin = 0, end = 0;  // glyph range, the ending '\n' included
  float width = 0, height = 0, ascent = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == 0x3000; }

// `scale` shrinks every size alike, the text's own and those of its size tags.
std::vector<PlacedGlyph> Flatten(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float scale,
                                 FontMetrics& metrics) {
  std::vector<PlacedGlyph> glyphs;
  for (const TextRun& run : runs) {
    const float size = run.size.value_or(settings.fontSize) * scale;
    for (char32_t c : run.text) {
      PlacedGlyph g;
      g.codepoint = c;
      g.size = size;
      g.advance = c == '\n' ? 0 : metrics.Advance(c, size);
      g.drawn = !IsSpace(c);
      g.hasColor = run.color.has_value();
      g.color = run.color.value_or(Color{});
      g.bold = run.bold;
      g.italic = run.italic;
      glyphs.push_back(g);
    }
  }
  return glyphs;
}

// Marks that may not begin a line: closing brackets and quotes, stops, commas, and the like.
bool IsNoStart(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"!),.:;?]}%\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B"
      U"\u30FC\u3005\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF05";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Marks that may not end a line: opening brackets and quotes.
bool IsNoEnd(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08\uFF3B\uFF5B\uFF5F";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Whether a line may end just before glyph `at`: after a space, or on either side of a CJK
// character, but never before a closing mark or after an opening one (so "，" and "。" stay
// with the character before them, "（" with the one after).
bool CanBreakBefore(const std::vector<PlacedGlyph>& glyphs, size_t at) {
  const char32_t before = glyphs[at - 1].codepoint, after = glyphs[at].codepoint;
  if (IsNoStart(after) || IsNoEnd(before) || IsSpace(after)) return false;
  return IsSpace(before) || IsWideCharacter(before) || IsWideCharacter(after);
}

// Width of glyphs [begin, end) without the spaces that end it.
float VisibleWidth(const std::vector<PlacedGlyph>& glyphs, size_t begin, size_t end) {
  while (end > begin && IsSpace(glyphs[end - 1].codepoint)) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += glyphs[i].advance;
  return width;
}

// The latest place inside [begin, end) where a line may break, or `begin` when there is none.
size_t LastBreak(const std::vector<PlacedGlyph>& glyphs, size_t begin, size_t end) {
  for (size_t at = end; at-- > begin + 1;) {
    if (CanBreakBefore(glyphs, at)) return at;
  }
  return begin;
}

// A paragraph that wrapped should not end on a line of a single word or character: the word
// before it moves down too, when both then fit the line.
void AvoidLoneLastWord(const std::vector<PlacedGlyph>& glyphs, std::vector<Line>& lines, size_t first, float maxWidth) {
  if (lines.size() < first + 2) return;
  Line& last = lines.back();
  Line& previous = lines[lines.size() - 2];
  size_t visibleEnd = last.end;
  while (visibleEnd > last.begin && IsSpace(glyphs[visibleEnd - 1].codepoint)) --visibleEnd;
  if (LastBreak(glyphs, last.begin, visibleEnd) != last.begin) return;
  const size_t moved = LastBreak(glyphs, previous.begin, previous.end);
  if (moved == previous.begin || VisibleWidth(glyphs, moved, last.end) > maxWidth + kEpsilon) return;
  previous.end = moved;
  last.begin = moved;
}

// Lines of one paragraph, glyphs [begin, end) without line breaks, appended to `lines`; true
// when a word had to be split because it is longer than a line.
bool BreakParagraph(const std::vector<PlacedGlyph>& glyphs, size_t begin, size_t end, float maxWidth,
                    std::vector<Line>& lines) {
  bool splitWord = false;
  const size_t first = lines.size();
  size_t start = begin, breakAt = begin;
  float width = 0;
  for (size_t i = begin; i < end; ++i) {
    if (i > start && CanBreakBefore(glyphs, i)) breakAt = i;
    if (maxWidth > 0 && i > start && width + glyphs[i].advance > maxWidth + kEpsilon && !IsSpace(glyphs[i].codepoint)) {
      // A word longer than the line is split where it overflows.
      splitWord = splitWord || breakAt <= start;
      const size_t cut = breakAt > start ? breakAt : i;
      lines.push_back({start, cut});
      start = breakAt = cut;
      width = 0;
      for (size_t k = cut; k < i; ++k) width += glyphs[k].advance;
    }
    width += glyphs[i].advance;
  }
  lines.push_back({start, end});
  if (maxWidth > 0) AvoidLoneLastWord(glyphs, lines, first, maxWidth);
  return splitWord;
}

// The lines of the whole text; `splitWord` tells whether a word was split to fit the width.
std::vector<Line> BreakLines(const std::vector<PlacedGlyph>& glyphs, float maxWidth, bool& splitWord) {
  std::vector<Line> lines;
  size_t begin = 0;
  splitWord = false;
  for (size_t i = 0; i <= glyphs.size(); ++i) {
    if (i < glyphs.size() && glyphs[i].codepoint != '\n') continue;
    if (BreakParagraph(glyphs, begin, i, maxWidth, lines)) splitWord = true;
    if (i < glyphs.size()) lines.back().end = i + 1;  // the line keeps its '\n'
    begin = i + 1;
  }
  return lines;
}

void MeasureLine(Line& line, const std::vector<PlacedGlyph>& glyphs, const TextLayoutSettings& settings, float scale,
                 FontMetrics& metrics) {
  float size = 0;
  size_t visibleEnd = line.begin;
  float width = 0, trailing = 0;
  for (size_t i = line.begin; i < line.end; ++i) {
    size = std::max(size, glyphs[i].size);
    width += glyphs[i].advance;
    if (IsSpace(glyphs[i].codepoint)) {
      trailing += glyphs[i].advance;
    } else {
      // Any visible glyph turns the spaces before it into inner ones, so only those at the line's
      // end are taken off the width.
      trailing = 0;
      visibleEnd = i + 1;
    }
  }
  // A line without glyphs, such as the one after a final newline, takes the text's base size.
  if (size == 0) size = settings.fontSize * scale;
  line.width = visibleEnd > line.begin ? width - trailing : 0;
  line.height = metrics.LineHeight(size) * settings.lineSpacing;
  line.ascent = metrics.Ascent(size);
}

// Relies on TextAnchor listing three columns per row, top row first: value 5 is row 1, column 2.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

TextLayoutResult LayoutAtScale(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, Rect box,
                               float scale, FontMetrics& metrics) {
  TextLayoutResult result;
  result.glyphs = Flatten(runs, settings, scale, metrics);
  if (result.glyphs.empty()) return result;
  bool splitWord = false;
  std::vector<Line> lines = BreakLines(result.glyphs, settings.wrap ? box.width : 0, splitWord);
  for (Line& line : lines) MeasureLine(line, result.glyphs, settings, scale, metrics);

  size_t kept = lines.size();
  float total = 0, untruncated = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    untruncated += lines[i].height;
    if (kept == lines.size() && settings.truncate && total + lines[i].height > box.height + kEpsilon) kept = i;
    if (kept == lines.size()) total += lines[i].height;
  }
  for (size_t i = kept; i < lines.size(); ++i) {
    for (size_t k = lines[i].begin; k < lines[i].end; ++k) result.glyphs[k].drawn = false;
  }

  const int row = Row(settings.alignment), column = Column(settings.alignment);
  float top = row == 0 ? box.yMax() : row == 1 ? box.yMax() - (box.height - total) / 2 : box.yMin() + total;
  for (size_t i = 0; i < kept; ++i) {
    const Line& line = lines[i];
    const float baseline = top - line.ascent;
    float x = column == 0 ? box.xMin() : column == 1 ? box.xMin() + (box.width - line.width) / 2 : box.xMax() - line.width;
    for (size_t k = line.begin; k < line.end; ++k) {
      result.glyphs[k].x = x;
      result.glyphs[k].baseline = baseline;
      x += result.glyphs[k].advance;
    }
    top -= line.height;
    result.width = std::max(result.width, line.width);
  }
  result.height = total;
  result.lineCount = static_cast<int>(kept);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  // A word split across lines reads as two; it counts as not fitting, so best fit shrinks it.
  result.overflows = splitWord || kept < lines.size() || (box.width > 0 && widest > box.width + kEpsilon) ||
                     (box.height > 0 && untruncated > box.height + kEpsilon);
  return result;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, Rect box,
                            FontMetrics& metrics) {
  TextLayoutResult result = LayoutAtScale(runs, settings, box, 1, metrics);
  if (!result.overflows || settings.minFontSize <= 0 || settings.minFontSize >= settings.fontSize) return result;
  // The largest scale that fits, by halving the range between the smallest allowed and full size.
  float fits = settings.minFontSize / settings.fontSize, tooBig = 1;
  result = LayoutAtScale(runs, settings, box, fits, metrics);
  // If even the smallest allowed size overflows, that layout is the answer.
  if (result.overflows) return result;
  // From here on, result is always the layout at scale `fits`. For sizes 20 to 40 the first try is
  // 0.75, or 30, and seven halvings narrow the gap to about 0.16.
  constexpr int kSteps = 7;
  for (int step = 0; step < kSteps; ++step) {
    const float scale = (fits + tooBig) / 2;
    TextLayoutResult tried = LayoutAtScale(runs, settings, box, scale, metrics);
    if (tried.overflows) {
      tooBig = scale;
    } else {
      fits = scale;
      result = std::move(tried);
    }
  }
  return result;
}

Rect DrawnBounds(const TextLayoutResult& layout, FontMetrics& metrics) {
  bool any = false;
  float left = 0, right = 0, bottom = 0, top = 0;
  for (const PlacedGlyph& g : layout.glyphs) {
    if (!g.drawn) continue;
    const float ascent = metrics.Ascent(g.size);
    const float glyphTop = g.baseline + ascent, glyphBottom = glyphTop - metrics.LineHeight(g.size);
    if (!any) {
      left = g.x, right = g.x + g.advance, bottom = glyphBottom, top = glyphTop;
      any = true;
      continue;
    }
    left = std::min(left, g.x);
    right = std::max(right, g.x + g.advance);
    bottom = std::min(bottom, glyphBottom);
    top = std::max(top, glyphTop);
  }
  return any ? Rect{left, bottom, right - left, top - bottom} : Rect{};
}
