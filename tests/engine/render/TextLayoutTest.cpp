#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace {

// Every character 10 wide at size 10, lines 12 tall with the baseline 9 below their top.
class FixedMetrics final : public FontMetrics {
 public:
  float Advance(char32_t, float size) override { return size; }
  float LineHeight(float size) override { return 1.2f * size; }
  float Ascent(float size) override { return 0.9f * size; }
};

struct Lines {
  std::vector<std::string> text;
  std::vector<float> x;  // of each line's first character
};

// Starts a new line whenever the baseline changes, which needs the glyphs to come line by line. A
// blank line yields no entry.
Lines LinesOf(const TextLayoutResult& layout) {
  Lines lines;
  // A height no glyph in these tests has, so the first one opens a line.
  float baseline = 1e9f;
  for (const PlacedGlyph& g : layout.glyphs) {
    // Skips undrawn glyphs such as the newline, but keeps spaces so that words stay apart.
    if (!g.drawn && g.codepoint != ' ') continue;
    if (g.baseline != baseline) {
      baseline = g.baseline;
      lines.text.emplace_back();
      lines.x.push_back(g.x);
    }
    lines.text.back() += EncodeUtf8(std::u32string(1, g.codepoint));
  }
  // A space at which a line was broken may remain at its end, so it is trimmed before comparing.
  for (std::string& line : lines.text) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return lines;
}

TextLayoutResult Layout(const std::string& text, Rect box, TextAnchor alignment = TextAnchor::UpperLeft,
                        bool truncate = false) {
  FixedMetrics metrics;
  TextLayoutSettings settings;
  settings.fontSize = 10;
  settings.alignment = alignment;
  settings.truncate = truncate;
  return LayoutText(ParseRichText(text), settings, box, metrics);
}

// A text laid out in a box of `width` and the lines it must give.
struct LineCase {
  std::string text;
  float width;
  std::vector<std::string> lines;
};

void ExpectLines(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    EXPECT_EQ(LinesOf(Layout(c.text, {0, 0, c.width, 200})).text, c.lines) << c.text << " in " << c.width;
  }
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  ExpectLines({
      {"aaa bbb ccc ddd", 75, {"aaa bbb", "ccc ddd"}},
      {"aaa bbb ccc", 65, {"aaa", "bbb", "ccc"}},
      {"aaaaaaaa", 30, {"aaa", "aaa", "aa"}},
      {"感谢您玩我们工作室的游戏", 50, {"感谢您玩我", "们工作室的", "游戏"}},
      {"金币x100数量不足", 50, {"金币", "x100数", "量不足"}},
      {"one\ntwo", 500, {"one", "two"}},
      {"no wrap at all", 0, {"no wrap at all"}},
  });
}

// The usual rules of Chinese line breaking: no line starts with a closing mark or ends with an
// opening one (the character before or after goes along), and a paragraph that wraps does not
// end on a lone character or word where moving one more down still fits.
TEST(TextLayoutTest, BreaksLinesByTheRulesOfChineseTypography) {
  ExpectLines({
      {"一二三四，五六", 40, {"一二三", "四，五六"}},
      {"一二三四。五六", 40, {"一二三", "四。五六"}},
      {"一二三四！！", 40, {"一二", "三四！！"}},
      {"一二三（四）五", 40, {"一二三", "（四）五"}},
      {"一二三「四」五", 40, {"一二三", "「四」五"}},
      {"一二三四五", 40, {"一二三", "四五"}},
      {"一二三四。", 40, {"一二", "三四。"}},
      {"一二三四五六七八九", 40, {"一二三四", "五六七", "八九"}},
      {"Cleared. One last question:", 200, {"Cleared. One", "last question:"}},
      {"aaa bbb ccc", 75, {"aaa", "bbb ccc"}},
      // Neither a lone word nor a better break: it stays.
      {"aa bbbbbbbbb ccc", 120, {"aa bbbbbbbbb", "ccc"}},
      {"aaaaaaaa bbbbbbbbb", 90, {"aaaaaaaa", "bbbbbbbbb"}},
      {"一二三四五\n六", 50, {"一二三四五", "六"}},
  });
}

TEST(TextLayoutTest, AlignsEachLineAndTheBlock) {
  const Rect box{0, 0, 100, 60};
  const TextLayoutResult centred = Layout("abcd\nab", box, TextAnchor::MiddleCenter);
  // The lines are 40 and 20 wide, so centring each in 100 starts them at 30 and 40.
  EXPECT_EQ(LinesOf(centred).x, (std::vector<float>{30, 40}));
  EXPECT_FLOAT_EQ(centred.height, 24);
  // The block of 24 leaves 18 above it in a box of 60. Its top is at 42 and the first baseline at
  // 33.
  EXPECT_FLOAT_EQ(centred.glyphs[0].baseline, 60 - (60 - 24) / 2.0f - 9);
  const TextLayoutResult right = Layout("abcd", box, TextAnchor::LowerRight);
  EXPECT_FLOAT_EQ(right.glyphs[0].x, 60);
  EXPECT_FLOAT_EQ(right.glyphs[0].baseline, 12 - 9);
  // A zero box places the block around its corner, as world text does.
  const TextLayoutResult point = Layout("abcd", {}, TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(point.glyphs[0].x, -20);
  EXPECT_FLOAT_EQ(point.glyphs[0].baseline, 6 - 9);
}

TEST(TextLayoutTest, SizeTagsSetLineHeightAndTruncationDropsLines) {
  const TextLayoutResult sized = Layout("<size=20>big</size>\nsmall", {0, 0, 500, 100});
  EXPECT_FLOAT_EQ(sized.glyphs[0].baseline, 100 - 18);
  // Glyph 4 is the "s" of "small", since the newline takes index 3. The first line is 24 tall at
  // size 20, so this baseline is at 67.
  EXPECT_FLOAT_EQ(sized.glyphs[4].baseline, 100 - 24 - 9);
  EXPECT_FLOAT_EQ(sized.height, 36);
  // Two lines take 24 of the 30 units and a third would need 36, so "c" is dropped.
  const TextLayoutResult cut = Layout("a\nb\nc", {0, 0, 100, 30}, TextAnchor::UpperLeft, true);
  EXPECT_EQ(cut.lineCount, 2);
  EXPECT_EQ(LinesOf(cut).text, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Layout("", {0, 0, 100, 30}).glyphs.empty());
}

TEST(TextLayoutTest, OverflowIsSpillingCuttingOrSplittingAWord) {
  struct Case {
    std::string text;
    Rect box;
    bool truncate;
    bool overflows;
  };
  const std::vector<Case> cases{
      {"abc", {0, 0, 100, 20}, false, false},
      {"aaaa bbbb", {0, 0, 45, 20}, false, true},  // two lines, 24 tall
      {"aaaa bbbb", {0, 0, 45, 20}, true, true},   // the second line is cut
      {"aaaaaaaaaa", {0, 0, 5, 200}, false, true}, // a character wider than the box
      {"aaaaaa", {0, 0, 45, 200}, false, true},    // a word split over two lines
      {"一二三四五六", {0, 0, 45, 200}, false, false},  // Chinese breaks between characters
      {"a\nb", {0, 0, 100, 24}, true, false},
      {"abc", {}, false, false},                  // a zero box has no edges to pass
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Layout(c.text, c.box, TextAnchor::UpperLeft, c.truncate).overflows, c.overflows)
        << c.text << " in " << c.box.width << " x " << c.box.height;
  }
}

TEST(TextLayoutTest, BestFitShrinksEverySizeAlikeToTheLargestThatFits) {
  FixedMetrics metrics;
  TextLayoutSettings settings;
  settings.fontSize = 10;
  settings.truncate = true;
  // A minimum above 0 switches best fit on; the last check sets it to 0 and gets the full size 10
  // back.
  settings.minFontSize = 4;
  // Two lines of four fit 20 units of height up to size 20 / 2.4.
  const TextLayoutResult fitted = LayoutText(ParseRichText("aaaa bbbb"), settings, {0, 0, 45, 20}, metrics);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_EQ(fitted.lineCount, 2);
  EXPECT_NEAR(fitted.glyphs[0].size, 20 / 2.4f, 0.1f);
  // Together with the line above this allows a search that stops slightly below the limit, 8.33,
  // but not one that passes it.
  EXPECT_LE(fitted.glyphs[0].size, 20 / 2.4f);

  const TextLayoutResult tagged = LayoutText(ParseRichText("<size=20>A</size>b"), settings, {0, 0, 100, 12}, metrics);
  EXPECT_FALSE(tagged.overflows);
  // At size 20 the line would be 24 tall in a box of 12, so everything is halved: "A" to 10 and
  // "b" to 5.
  EXPECT_NEAR(tagged.glyphs[0].size, 10, 0.1f);
  EXPECT_FLOAT_EQ(tagged.glyphs[0].size, 2 * tagged.glyphs[1].size);

  // Too long even at the smallest size: laid out at that size, still flagged.
  const TextLayoutResult tooLong = LayoutText(ParseRichText("aaaaaaaaaa"), settings, {0, 0, 30, 5}, metrics);
  // At size 4 a width of 30 holds seven characters, so ten need two lines, 9.6 tall in a box of 5.
  EXPECT_TRUE(tooLong.overflows);
  EXPECT_FLOAT_EQ(tooLong.glyphs[0].size, 4);

  settings.minFontSize = 0;
  EXPECT_FLOAT_EQ(LayoutText(ParseRichText("aaaa bbbb"), settings, {0, 0, 45, 20}, metrics).glyphs[0].size, 10);
}

}  // namespace
