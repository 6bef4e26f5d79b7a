/*
 * Checks that rich text is split into styled runs, and that colour names and UTF-8 are read as
 * expected. The main test parses a table of sources and compares each run with a compact
 * expectation, turning the run's code points back into UTF-8 first. Tags that are unknown,
 * malformed or unpaired must come out as plain text, not vanish.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/HtmlColor.h"
#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace {

// A run written compactly: its text, colour as 0xRRGGBB (or none), size (or none), bold.
struct Expected {
  // Not explicit, so the table can write a run as {"plain"} and leave out the styles it lacks.
  Expected(std::string text, std::optional<uint32_t> rgb = {}, std::optional<float> size = {}, bool bold = false)
      : text(std::move(text)), rgb(rgb), size(size), bold(bold) {}
  std::string text;
  std::optional<uint32_t> rgb;
  std::optional<float> size;
  bool bold;
};

struct Case {
  std::string source;
  std::vector<Expected> runs;
};

// Opaque, with channels divided by 255. The tests compare colours with ==, so this arithmetic must
// match the parser's to the last bit.
Color Rgb(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
          static_cast<float>(rgb & 0xFF) / 255, 1};
}

TEST(RichTextTest, TagsBecomeStylesAndBadTagsStayText) {
  // In "<b><i>x</b></i>" the </b> does not match the innermost open tag <i>, so it stays text
  // inside the italic run. The </i> then closes <i>, and <b>, left without a partner, stays text
  // too.
  const std::vector<Case> cases{
      {"plain", {{"plain"}}},
      {"光 - 基础价值 <color=#29CB4D>+{0}</color>", {{"光 - 基础价值 "}, {"+{0}", 0x29CB4D}}},
      {"<color=#E7EAEF><size=50>名字</size></color>描述", {{"名字", 0xE7EAEF, 50}, {"描述"}}},
      {"本次<color=red>广告无需观看</color>，", {{"本次"}, {"广告无需观看", 0xFF0000}, {"，"}}},
      {"<size=38>标题</size>\n\n正文", {{"标题", std::nullopt, 38}, {"\n\n正文"}}},
      {"<b>x<color=lime>y</color></b>", {{"x", std::nullopt, std::nullopt, true}, {"y", 0x00FF00, std::nullopt, true}}},
      {"a <color=#12>b</color>", {{"a <color=#12>b</color>"}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>"}}},
      {"<size=-3>x</size><size=abc>y</size>", {{"<size=-3>x</size><size=abc>y</size>"}}},
      {"<color=red>never closed", {{"<color=red>never closed"}}},
      {"stray </color> close", {{"stray </color> close"}}},
      {"<b><i>x</b></i>", {{"<b>"}, {"x</b>"}}},
      {"3 < 5 > 2", {{"3 < 5 > 2"}}},
      {"<unknown>x</unknown>", {{"<unknown>x</unknown>"}}},
  };
  for (const Case& c : cases) {
    const std::vector<TextRun> runs = ParseRichText(c.source);
    // Stops the test on a wrong count, as the loop below indexes both lists with the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.source;
    for (size_t i = 0; i < runs.size(); ++i) {
      const Expected& want = c.runs[i];
      EXPECT_EQ(EncodeUtf8(runs[i].text), want.text) << c.source << " run " << i;
      EXPECT_EQ(runs[i].color.has_value(), want.rgb.has_value()) << c.source << " run " << i;
      if (runs[i].color && want.rgb) {
        EXPECT_EQ(*runs[i].color, Rgb(*want.rgb)) << c.source << " run " << i;
      }
      EXPECT_EQ(runs[i].size, want.size) << c.source << " run " << i;
      EXPECT_EQ(runs[i].bold, want.bold) << c.source << " run " << i;
    }
  }
  // Expected has no italic field, so that style is checked here, on the second run, "x</b>".
  const auto italic = ParseRichText("<b><i>x</b></i>");
  EXPECT_TRUE(italic[1].italic);
}

TEST(RichTextTest, HtmlColoursAndUtf8) {
  EXPECT_EQ(ParseHtmlColor("#29CB4D"), Rgb(0x29CB4D));
  // Each digit of the short form is doubled, F00 becoming FF0000.
  EXPECT_EQ(ParseHtmlColor("#F00"), Rgb(0xFF0000));
  EXPECT_EQ(ParseHtmlColor("#FF000080")->a, 128.0f / 255);
  EXPECT_EQ(ParseHtmlColor("White"), Rgb(0xFFFFFF));
  EXPECT_FALSE(ParseHtmlColor("#GG0000"));
  EXPECT_FALSE(ParseHtmlColor("#12345"));
  EXPECT_FALSE(ParseHtmlColor(""));
  // The literal is split because "\xFFb" would read the b as another hex digit. E4 B8 starts a
  // three-byte character that never ends, and each of its bytes gives one U+FFFD.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b\xE4\xB8"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("金币 x1")), "金币 x1");
}

}  // namespace
