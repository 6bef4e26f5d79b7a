/*
 * Checks how ParseLanguageFile turns "key = value" text into a LanguageTable and which lines it
 * reports to the log. The parameterised cases put one line between two good ones, so they also
 * prove that a bad line does not stop the parse. Warnings are read through a LogCapture, which has
 * to exist before the parse starts. Two plain tests cover what a single middle line cannot show: a
 * mark at the very start of the text, and the numbering of several bad lines.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/localization/LanguageFile.h"
#include "LogCapture.h"

namespace {

struct LineCase {
  const char* name;
  std::string line;
  std::string key;                   // empty: the line yields no pair
  std::string value;
  std::optional<std::string> warning;  // part of the one warning the line must give
  // GoogleTest picks this up for its failure output, which then shows the case name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageFileLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LanguageFileLine, ParsesOrSkipsWithOneWarning) {
  const LineCase& c = GetParam();
  LogCapture log;
  const LanguageTable table = ParseLanguageFile("first = 1\n" + c.line + "\nlast = 2", "Language/Test.txt");
  // For the case "first = again" this also proves that the earlier value survives a repeated key.
  EXPECT_EQ(table.at("first"), "1");
  EXPECT_EQ(table.at("last"), "2");
  if (c.key.empty()) {
    EXPECT_EQ(table.size(), 2u);
  } else {
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at(c.key), c.value);
  }
  if (c.warning) {
    // Has to stop the test on a mismatch, because the next lines index warnings[0].
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Language/Test.txt:2: "), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[0].find(*c.warning), std::string::npos) << log.warnings[0];
  } else {
    EXPECT_TRUE(log.warnings.empty());
  }
}

// In these literals "\\n" is a backslash and an n in the file, which the parser turns into a line
// break, while "\\t" stays two characters. The file text a\tb\\n therefore ends in one backslash
// and a line break: a doubled backslash is no escape. The bad UTF-8 cases are a lead byte without
// a continuation byte, an overlong "/", the surrogate U+D800 and a three-byte sequence cut after
// two.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageFileLine,
    ::testing::Values(
        LineCase{"SpacesAroundEqualsAndLineBreak", "title   =   Hello\\nWorld", "title", "Hello\nWorld", {}},
        LineCase{"CarriageReturnTrimmed", "title=Hello\r", "title", "Hello", {}},
        LineCase{"TwoEqualsSplitAtTheFirst", "url = a=b=c", "url", "a=b=c", {}},
        LineCase{"ValueMayBeEmpty", "blank =  ", "blank", "", {}},
        LineCase{"KeyWithInnerSpace", "shop title = 商店", "shop title", "商店", {}},
        LineCase{"BackslashBeforeOtherLetterStays", "path = a\\tb\\\\n", "path", "a\\tb\\\n", {}},
        LineCase{"BlankLineSkippedSilently", "   \r", "", "", {}},
        LineCase{"TextWithoutEqualsSkipped", "just words", "", "", "no \"=\""},
        LineCase{"EmptyKeySkipped", "  = orphan", "", "", "empty key"},
        LineCase{"RepeatedKeyKeepsTheFirst", "first = again", "", "", "repeated key \"first\""},
        LineCase{"InvalidUtf8Skipped", "bad = \xC3\x28", "", "", "invalid UTF-8"},
        LineCase{"OverlongUtf8Skipped", "bad = \xC0\xAF", "", "", "invalid UTF-8"},
        LineCase{"SurrogateUtf8Skipped", "bad = \xED\xA0\x80", "", "", "invalid UTF-8"},
        LineCase{"TruncatedUtf8Skipped", "bad = \xE4\xB8", "", "", "invalid UTF-8"},
        LineCase{"FourByteUtf8Kept", "emoji = \xF0\x9F\x98\x80", "emoji", "\xF0\x9F\x98\x80", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageFile, ByteOrderMarkIsNotPartOfTheFirstKey) {
  LogCapture log;
  const LanguageTable table = ParseLanguageFile("\xEF\xBB\xBFok = 好的\r\n", "Language/Test.txt");
  EXPECT_EQ(table.at("ok"), "好的");
  EXPECT_TRUE(log.warnings.empty());
}

TEST(LanguageFile, EveryBadLineIsReportedWithItsOwnNumber) {
  LogCapture log;
  const LanguageTable table = ParseLanguageFile("a = 1\nnope\na = 2\n\nb = 3\nalso nope", "Chinese");
  EXPECT_EQ(table, (LanguageTable{{"a", "1"}, {"b", "3"}}));
  ASSERT_EQ(log.warnings.size(), 3u);
  // rfind with start position 0 can match only at the front, so a result of 0 means the warning
  // begins with this text.
  EXPECT_EQ(log.warnings[0].rfind("Chinese:2: ", 0), 0u);
  EXPECT_EQ(log.warnings[1].rfind("Chinese:3: ", 0), 0u);
  EXPECT_EQ(log.warnings[2].rfind("Chinese:6: ", 0), 0u);
}

}  // namespace
