#include "engine/render/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/render/FontMetrics.h"

namespace {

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

std::vector<Line> BreakLines(const std::vector<PlacedGlyph>& glyphs, float maxWidth) {
  std::vector<Line> lines;
  size_t start = 0, breakAt = 0;
  float width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t c = glyphs[i].codepoint;
    if (c == '\n') {
      lines.push_back({start, i + 1});
      start = breakAt = i + 1;
      width = 0;
      continue;
    }
    if (IsWideCharacter(c)) breakAt = i;
    if (maxWidth > 0 && i > start && width + glyphs[i].advance > maxWidth + kEpsilon && !IsSpace(c)) {
      const size_t cut = breakAt > start ? breakAt : i;
      lines.push_back({start, cut});
      start = breakAt = cut;
      width = 0;
      for (size_t k = cut; k < i; ++k) width += glyphs[k].advance;
    }
    width += glyphs[i].advance;
    if (IsSpace(c) || IsWideCharacter(c)) breakAt = i + 1;
  }
  if (start < glyphs.size() || lines.empty() || glyphs.back().codepoint == '\n') {
    lines.push_back({start, glyphs.size()});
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
      trailing = 0;
      visibleEnd = i + 1;
    }
  }
  if (size == 0) size = settings.fontSize * scale;
  line.width = visibleEnd > line.begin ? width - trailing : 0;
  line.height = metrics.LineHeight(size) * settings.lineSpacing;
  line.ascent = metrics.Ascent(size);
}

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

TextLayoutResult LayoutAtScale(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, Rect box,
                               float scale, FontMetrics& metrics) {
  TextLayoutResult result;
  result.glyphs = Flatten(runs, settings, scale, metrics);
  if (result.glyphs.empty()) return result;
  std::vector<Line> lines = BreakLines(result.glyphs, settings.wrap ? box.width : 0);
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
  result.overflows = kept < lines.size() || (box.width > 0 && widest > box.width + kEpsilon) ||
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
  if (result.overflows) return result;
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
