/*
 * Checks that FormatPositional fills placeholders made of a plain index and returns nullopt for a
 * format holding anything else in braces.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/localization/PositionalFormat.h"

namespace {

struct FormatCase {
  const char* format;
  std::optional<std::string> expected;
};

TEST(PositionalFormatTest, OnlyIndexedPlaceholdersAreFilled) {
  const std::vector<std::string> args = {"a", "bb"};
  // One bad placeholder or stray brace voids the whole result. With two arguments "{2}" is out of
  // range, "{00}" still reads as index 0, and the 23-digit index must not wrap round to a valid
  // one.
  const std::vector<FormatCase> cases = {
      {"", ""},
      {"plain", "plain"},
      {"{0} of {1}", "a of bb"},
      {"{1}{0}{1}", "bbabb"},
      {"{00}", "a"},
      {"价值x{0}", "价值xa"},
      {"{2}", std::nullopt},  // no such argument
      {"{99999999999999999999999}", std::nullopt},
      {"{0:>2000000000}", std::nullopt},  // a width would allocate whatever it names
      {"{:>9}", std::nullopt},
      {"{}", std::nullopt},
      {"{name}", std::nullopt},
      {"{{0}}", std::nullopt},
      {"{-1}", std::nullopt},
      {"{ 0}", std::nullopt},
      {"{0", std::nullopt},
      {"0}", std::nullopt},
      {"{", std::nullopt},
      {"}", std::nullopt},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatPositional(c.format, args), c.expected) << c.format;
  }
}

TEST(PositionalFormatTest, ArgumentsAreNeverReadAsFormats) {
  // Arguments that look like placeholders are copied as they are, so filling must not scan its own
  // output again.
  const std::vector<std::string> args = {"{1}", "{0:>99}"};
  EXPECT_EQ(FormatPositional("{0}-{1}", args), "{1}-{0:>99}");
}

}  // namespace
