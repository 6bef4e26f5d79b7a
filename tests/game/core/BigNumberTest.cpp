/*
 * Tests a number stored as a coefficient times a power of 1000, from construction through
 * arithmetic and comparison to its text form and back. Most cases build operands with Raw, which
 * bypasses normalisation, and check results with ExpectValue, which also demands normal form.
 * Failures are expected to collapse to zero, both for arithmetic leaving the representable range
 * and for text that cannot be read. The later tests tie writing and reading together with seeded
 * random values, a sweep over magnitudes and texts spliced from fragments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/core/BigNumber.h"

namespace {

// Magnitudes are 32-bit, so these two ends are where sums, differences, negation and carries can
// overflow.
constexpr int32_t maxMagnitude = std::numeric_limits<int32_t>::max();
constexpr int32_t minMagnitude = std::numeric_limits<int32_t>::min();

// A value exactly as given, skipping normalisation, the way a stray field write would leave it.
BigNumber Raw(double coefficient, int32_t magnitude) {
  BigNumber value;
  value.coefficient = coefficient;
  value.magnitude = magnitude;
  return value;
}

bool IsNormal(const BigNumber& value) {
  // Zero has one accepted form, positive with magnitude 0. Because -0.0 == 0 is true, the sign bit
  // needs its own check.
  if (value.coefficient == 0) return value.magnitude == 0 && !std::signbit(value.coefficient);
  double size = std::abs(value.coefficient);
  // The lower bound is 0.01 and not 1, so 0.5 at magnitude 2 is already normal. The upper bound is
  // exclusive: 1000 has to carry to 1 at the next magnitude.
  return size >= 0.01 && size < 1000;
}

void ExpectValue(const BigNumber& actual, double coefficient, int32_t magnitude) {
  // The coefficient may be off by a few units in the last place, but the magnitude must match
  // exactly.
  EXPECT_DOUBLE_EQ(actual.coefficient, coefficient);
  EXPECT_EQ(actual.magnitude, magnitude);
  EXPECT_TRUE(IsNormal(actual)) << actual.coefficient << " e" << actual.magnitude;
}

struct ValueCase {
  const char* label;
  BigNumber actual;
  double coefficient;
  int32_t magnitude;
};

void ExpectValues(const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    // Adds the label to any failure below, which would otherwise point only at the shared helper.
    SCOPED_TRACE(c.label);
    ExpectValue(c.actual, c.coefficient, c.magnitude);
  }
}

TEST(BigNumberTest, DefaultIsZero) {
  EXPECT_EQ(BigNumber().coefficient, 0);
  EXPECT_EQ(BigNumber().magnitude, 0);
  EXPECT_EQ(BigNumber::Zero.coefficient, 0);
  EXPECT_EQ(BigNumber::Zero.magnitude, 0);
}

TEST(BigNumberTest, ConstructionNormalisesInStepsOfAThousand) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Normalising divides or multiplies by 1000 and moves the magnitude by one each time: 12345.678
  // becomes 12.345678 at 1, and 0.005 becomes 5 at -1. Input that is not finite, or whose
  // magnitude would leave int32 on the way, becomes zero.
  ExpectValues({
      {"12345.678", BigNumber(12345.678), 12.345678, 1},
      {"(1000, 0)", BigNumber(1000, 0), 1, 1},
      {"(999.999, 0) stays", BigNumber(999.999, 0), 999.999, 0},
      {"(0.5, 2) stays: the lower bound is 0.01", BigNumber(0.5, 2), 0.5, 2},
      {"0.01 stays", BigNumber(0.01), 0.01, 0},
      {"0.005", BigNumber(0.005), 5, -1},
      {"-2500000", BigNumber(-2500000.0), -2.5, 2},
      {"1e-30", BigNumber(1e-30), 1, -10},
      {"-0", BigNumber(-0.0), 0, 0},
      {"NaN", BigNumber(nan), 0, 0},
      {"infinity", BigNumber(-inf, 3), 0, 0},
      {"magnitude above int32", BigNumber(5000, maxMagnitude), 0, 0},
      {"magnitude below int32", BigNumber(0.005, minMagnitude), 0, 0},
      {"largest magnitude", BigNumber(5, maxMagnitude), 5, maxMagnitude},
  });
  // The smallest positive double is about 4.94 × 1000^-108. Rounding in the scaling can build up,
  // so the coefficient gets a wider tolerance than elsewhere.
  BigNumber smallest(std::numeric_limits<double>::denorm_min());
  EXPECT_NEAR(smallest.coefficient, 4.9406564584124654, 1e-12);
  EXPECT_EQ(smallest.magnitude, -108);
}

TEST(BigNumberTest, AddAndSubtractAlignTheSmallerMagnitude) {
  // The smaller magnitude is scaled to the larger before adding: 500 at 1 is 0.5 at 2, so 1 - 0.5
  // leaves 0.5. Some expected values are written as expressions, such as (1 - 999 / 1e3) * 1e3,
  // because the subtraction magnifies rounding error and a plain 1 would not match closely enough.
  // The case a full int32 apart needs its magnitude difference worked out in a wider type.
  ExpectValues({
      {"(1, 2) - (500, 1)", Raw(1, 2) - Raw(500, 1), 0.5, 2},
      {"(1, 1) - (500, 0)", Raw(1, 1) - Raw(500, 0), 0.5, 1},
      {"(999, 0) + (1, 0) carries", Raw(999, 0) + Raw(1, 0), 1, 1},
      {"(600, 1) + (600, 1)", Raw(600, 1) + Raw(600, 1), 1.2, 2},
      {"(1, 1) + (1, 0)", Raw(1, 1) + Raw(1, 0), 1.001, 1},
      {"(1, 0) + (1, 1)", Raw(1, 0) + Raw(1, 1), 1.001, 1},
      {"(1, 1) - (999, 0) drops a magnitude", Raw(1, 1) - Raw(999, 0), (1 - 999 / 1e3) * 1e3, 0},
      {"(1, 3) - (0.995, 3)", Raw(1, 3) - Raw(0.995, 3), (1 - 0.995) * 1e3, 2},
      {"(1, 0) - (1, 0)", Raw(1, 0) - Raw(1, 0), 0, 0},
      {"Zero + (7, 3)", BigNumber::Zero + Raw(7, 3), 7, 3},
      {"(7, 3) - Zero", Raw(7, 3) - BigNumber::Zero, 7, 3},
      {"15 apart is still aligned", Raw(5, 15) + Raw(999, 0), 5 + 999 / 1e45, 15},
      {"(5, 20) + (3, 0) ignores the small one", Raw(5, 20) + Raw(3, 0), 5, 20},
      {"(3, 0) + (5, 20)", Raw(3, 0) + Raw(5, 20), 5, 20},
      {"(3, 0) - (5, 20) negates the large one", Raw(3, 0) - Raw(5, 20), -5, 20},
      {"(5, 20) - (3, 0)", Raw(5, 20) - Raw(3, 0), 5, 20},
      {"magnitudes a full int32 apart", Raw(1, maxMagnitude) + Raw(1, minMagnitude), 1, maxMagnitude},
      {"(1, 1) + 500.0", Raw(1, 1) + 500.0, 1.5, 1},
      {"(1, 1) - 500.0", Raw(1, 1) - 500.0, 0.5, 1},
      {"10.0 + (1, 1)", 10.0 + Raw(1, 1), 1.01, 1},
  });
}

TEST(BigNumberTest, MultiplyAndDivide) {
  constexpr double largest = std::numeric_limits<double>::max();
  // Coefficients are multiplied and magnitudes added, then the result is normalised: 50 × 40 =
  // 2000 at 1 + 2 = 3 becomes 2 at 4. Dividing by zero gives zero, not infinity. The last four
  // cases leave the range in different ways, through the coefficient, the magnitude sum, the
  // magnitude difference and the final carry, and each must end as zero.
  ExpectValues({
      {"(2, 3) x (3, 4)", Raw(2, 3) * Raw(3, 4), 6, 7},
      {"(50, 1) x (40, 2)", Raw(50, 1) * Raw(40, 2), 2, 4},
      {"(6, 7) / (3, 4)", Raw(6, 7) / Raw(3, 4), 2, 3},
      {"(1, 1) / (4, 0) keeps a coefficient below 1", Raw(1, 1) / Raw(4, 0), 0.25, 1},
      {"(1, 0) / (200, 0)", Raw(1, 0) / Raw(200, 0), 5, -1},
      {"(5, 3) x Zero", Raw(5, 3) * BigNumber::Zero, 0, 0},
      {"(5, 3) / Zero", Raw(5, 3) / BigNumber::Zero, 0, 0},
      {"Zero / Zero", BigNumber::Zero / BigNumber::Zero, 0, 0},
      {"(5, 3) x 0", Raw(5, 3) * 0.0, 0, 0},
      {"(5, 3) / 0", Raw(5, 3) / 0.0, 0, 0},
      {"(5, 0) x 0.001", Raw(5, 0) * 0.001, 5, -1},
      {"(999, 0) x 2", Raw(999, 0) * 2.0, 1.998, 1},
      {"(999, 0) x 1e6 carries twice", Raw(999, 0) * 1e6, 999, 2},
      {"(3, 2) / 4", Raw(3, 2) / 4.0, 0.75, 2},
      {"coefficient overflow", Raw(500, 0) * largest, 0, 0},
      {"magnitude sum above int32", Raw(5, 2000000000) * Raw(5, 2000000000), 0, 0},
      {"magnitude difference below int32", Raw(5, minMagnitude) / Raw(5, 1), 0, 0},
      {"carry past the largest magnitude", Raw(500, maxMagnitude) * 10.0, 0, 0},
  });
}

// The expected result is the sign of a compared with b: -1, 0 or 1.
struct CompareCase {
  BigNumber a;
  BigNumber b;
  int expected;
};

TEST(BigNumberTest, ComparisonScalesTheLargerMagnitude) {
  // Magnitude alone cannot settle the order when operands are not normal: 1000 at 0 equals 1 at 1.
  // Negative values reverse it, so -1 at 1, which is -1000, lies below -999 at 0. Values far apart
  // must still be ordered by their size.
  const std::vector<CompareCase> cases = {
      {BigNumber::Zero, Raw(1, 0), -1},
      {Raw(1, 0), BigNumber::Zero, 1},
      {BigNumber::Zero, BigNumber::Zero, 0},
      {Raw(1, 1), Raw(999, 0), 1},
      {Raw(999.5, 0), Raw(1, 1), -1},
      {Raw(1, 1), Raw(1000, 0), 0},
      {Raw(1000, 0), Raw(1, 1), 0},
      {Raw(-1, 0), BigNumber::Zero, -1},
      {BigNumber::Zero, Raw(-1, 0), 1},
      {Raw(-2, 0), Raw(-1, 0), -1},
      {Raw(-1, 1), Raw(-999, 0), -1},
      {Raw(5, 20), Raw(999, 3), 1},
      {Raw(1, 16), Raw(999, 0), 1},
      {Raw(999, 0), Raw(1, 16), -1},
      {Raw(2, -1), Raw(1, -1), 1},
      {Raw(1, -1), Raw(999, -2), 1},
      {Raw(1, maxMagnitude), Raw(1, minMagnitude), 1},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.a.ToText() + " vs " + c.b.ToText());
    EXPECT_EQ(BigNumber::Compare(c.a, c.b), c.expected);
    // All six operators are derived from the one expected sign, so an operator that disagrees with
    // Compare fails on the same pair.
    EXPECT_EQ(c.a == c.b, c.expected == 0);
    EXPECT_EQ(c.a != c.b, c.expected != 0);
    EXPECT_EQ(c.a < c.b, c.expected < 0);
    EXPECT_EQ(c.a <= c.b, c.expected <= 0);
    EXPECT_EQ(c.a > c.b, c.expected > 0);
    EXPECT_EQ(c.a >= c.b, c.expected >= 0);
  }
  EXPECT_TRUE(Raw(1, 1) > 999.0);
  EXPECT_TRUE(Raw(10, 0) == 10.0);
}

TEST(BigNumberTest, AsDouble) {
  EXPECT_EQ(BigNumber::Zero.AsDouble(), 0);
  EXPECT_EQ(Raw(10, 0).AsDouble(), 10);
  EXPECT_DOUBLE_EQ(Raw(1.5, 2).AsDouble(), 1.5e6);
  EXPECT_DOUBLE_EQ(Raw(-3, 1).AsDouble(), -3000);
  EXPECT_DOUBLE_EQ(Raw(2, -1).AsDouble(), 0.002);
  // A zero coefficient gives 0 whatever magnitude a direct field write has left beside it.
  EXPECT_EQ(Raw(0, 7).AsDouble(), 0);
}

struct TextCase {
  BigNumber value;
  const char* text;
};

TEST(BigNumberTest, TextForm) {
  // Magnitude 0 is written with two rounded decimals, and so is magnitude 1 when the coefficient
  // is below 1, after multiplying out: 0.5 at 1 is "500.00". Other values are cut to hundredths,
  // lose trailing zeros and take a name. Since cutting works on the stored double, 4.35 gives
  // "4.34M".
  const std::vector<TextCase> cases = {
      {BigNumber::Zero, "0.00"},
      {Raw(10, 0), "10.00"},
      {Raw(0.01, 0), "0.01"},
      {Raw(999.999, 0), "1000.00"},
      {Raw(2.125, 0), "2.13"},  // an exact half rounds away from zero
      {Raw(-2.125, 0), "-2.13"},
      {Raw(1.115, 0), "1.11"},  // stored just below the half
      {Raw(0.5, 1), "500.00"},
      {Raw(0.05, 1), "50.00"},
      {Raw(-5, 1), "-5000.00"},  // every negative at magnitude 1
      {Raw(1, 1), "1K"},
      {BigNumber(12345.678), "12.34K"},  // truncated, not rounded up
      {Raw(12.345678, 1), "12.34K"},
      {Raw(999.99, 1), "999.99K"},
      {Raw(1.5, 1), "1.5K"},
      {Raw(4.35, 2), "4.34M"},  // 4.35 is stored just below
      {Raw(12.05, 2), "12.05M"},
      {Raw(0.5, 2), "0.5M"},
      {Raw(5, 3), "5B"},
      {Raw(-12.5, 3), "-12.5B"},
      {Raw(1.5, 5), "1.5a"},
      {Raw(123.44999694824219, 1), "123.44K"},
      {Raw(2, -1), "2Kᵗʰ"},
      {Raw(0.5, -1), "0.5Kᵗʰ"},
      {Raw(-1, -5), "-1aᵗʰ"},
      {Raw(1e20, 2), "100000000000000000000M"},  // fields set out of normal form still write
      {Raw(-1e22, 0), "-10000000000000000000000.00"},
      {Raw(std::numeric_limits<double>::infinity(), 0), "0.00"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
  // The largest double has 309 digits before the point, and ".00" adds three, so the writer cannot
  // rely on a small fixed buffer.
  EXPECT_EQ(Raw(std::numeric_limits<double>::max(), 0).ToText().size(), 309u + 3);
}

struct NameCase {
  int32_t magnitude;
  const char* name;
};

TEST(BigNumberTest, MagnitudeNamesAreWrittenAndReadBack) {
  // After K, M, B and T the names count in letters without a zero digit: a is 5, z is 30, aa is
  // 31, and ba is 31 + 26 = 57. Negative magnitudes use the same name plus a suffix. The lowest
  // magnitude is named one step past the highest, because its absolute value does not fit in
  // int32.
  const std::vector<NameCase> cases = {
      {1, "K"},     {2, "M"},     {3, "B"},     {4, "T"},          {5, "a"},          {6, "b"},
      {15, "k"},    {30, "z"},    {31, "aa"},   {32, "ab"},        {56, "az"},        {57, "ba"},
      {706, "zz"},  {707, "aaa"}, {-1, "Kᵗʰ"}, {-4, "Tᵗʰ"},     {-5, "aᵗʰ"},      {-707, "aaaᵗʰ"},
      {maxMagnitude, "fxshrxs"},  {-maxMagnitude, "fxshrxsᵗʰ"}, {minMagnitude, "fxshrxtᵗʰ"},
  };
  for (const NameCase& c : cases) {
    std::string text = std::string("1") + c.name;
    SCOPED_TRACE(text);
    EXPECT_EQ(Raw(1, c.magnitude).ToText(), text);
    BigNumber read;
    ASSERT_TRUE(BigNumber::TryParse(text, read));
    ExpectValue(read, 1, c.magnitude);
  }
}

// prefix followed by count copies of ch, for the long hostile texts.
std::string Repeated(std::string prefix, size_t count, char ch) {
  prefix.append(count, ch);
  return prefix;
}

struct ParseCase {
  std::string text;
  double coefficient;
  int32_t magnitude;
};

TEST(BigNumberTest, ParseReadsTheNumberAsAFloat) {
  // Expected coefficients go through a float first, as the parser does, so 123.45K must give
  // exactly 123.44999694824219. Spaces around the text are skipped, including non-ASCII ones, and
  // one blank may stand before the name.
  const std::vector<ParseCase> cases = {
      {"0.00", 0, 0},
      {"0", 0, 0},
      {"-0", 0, 0},
      {"10", 10, 0},
      {"0.5", 0.5, 0},
      {"123.45K", static_cast<double>(123.45f), 1},  // 123.44999694824219
      {"12.34K", static_cast<double>(12.34f), 1},
      {"1000.00", 1, 1},
      {"0.001", static_cast<double>(0.001f) * 1000, -1},
      {"-3.5B", -3.5, 3},
      {"1,234.5", 1.2345, 1},
      {"1,2,3", 123, 0},  // group sizes are not checked
      {"5.", 5, 0},
      {".5", 0.5, 0},
      {"12.5 K", 12.5, 1},
      {"+3 K", 3, 1},
      {"1 aa", 1, 31},
      {"12.5k", 12.5, 15},  // lowercase k is a letter name, not thousands
      {"12.5abcdefg", 12.5, 334123307},
      {"2Kᵗʰ", 2, -1},
      {"0.5Mᵗʰ", 0.5, -2},
      {"  7.5M\t\r\n", 7.5, 2},
      {"\u3000\u00a05K\u2003", 5, 1},
      {Repeated("", 10000, '0') + "5", 5, 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // Starting from 9 at 9 reveals a parse that reports success without writing its result.
    BigNumber read = Raw(9, 9);
    ASSERT_TRUE(BigNumber::TryParse(c.text, read));
    // Exact comparison is possible because the expected value takes the same rounding through
    // float.
    EXPECT_EQ(read.coefficient, c.coefficient);
    EXPECT_EQ(read.magnitude, c.magnitude);
    EXPECT_TRUE(IsNormal(read));
  }
}

TEST(BigNumberTest, ParseRejectsWhatIsNotATextForm) {
  // Strings with an embedded zero byte are built with an explicit length, since a plain literal
  // would end at that byte and test a shorter text. The two texts of ten thousand digits check
  // both ends of the float range: a value too small for a float is refused, not read as zero.
  const std::vector<std::string> texts = {
      "",
      "   ",
      "12.5  K",  // two blanks
      "1 2 K",
      "K12",
      "12.5X",
      "12.5A",
      "12.5KK",
      "12.5abcdefgh",
      Repeated("1", 100000, 'a'),
      Repeated("1", 7, 'z'),  // seven letters, beyond int32
      "1fxshrxt",    // the first name past the largest magnitude
      "5ᵗʰ",        // a bare suffix names nothing
      "ᵗʰ",
      "5Kᵗʰᵗʰ",
      "-",
      ".",
      ",,,",
      ",5",
      "-.",
      "+5",  // a sign other than "-" ends the number run
      "--1",
      "1-2",
      "1.2.3",
      "1.2,3",
      "1e400",
      "1e5 K",
      "nan",
      "inf",
      "-inf K",
      "NaN K",
      std::string("\0", 1),
      std::string("5\0K", 3),
      std::string("5K\0", 3),
      "\xff\xfe\xfd",
      "5\xff",
      "5K\xe1\xb5",          // cut inside the suffix
      "5K\xe1\xb5\x97\xca",
      "5 \xc2\xa0K",
      std::string(10000, '9'),  // beyond the float range
      Repeated("0.", 10000, '0') + "1",  // below the smallest float
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    BigNumber read = Raw(9, 9);
    EXPECT_FALSE(BigNumber::TryParse(text, read));
    // A refused text must also overwrite the output with zero, so a caller ignoring the return
    // value does not keep the old number.
    EXPECT_EQ(read.coefficient, 0);
    EXPECT_EQ(read.magnitude, 0);
  }
}

TEST(BigNumberTest, ParsedMagnitudeMayStillCarryPastInt32) {
  BigNumber read;
  // The text itself is valid, so parsing succeeds, but 5000 must carry to 5 one magnitude past the
  // largest and the value becomes zero. A true result therefore does not promise a nonzero number.
  EXPECT_TRUE(BigNumber::TryParse("5000fxshrxs", read));
  ExpectValue(read, 0, 0);
}

struct RewriteCase {
  const char* text;
  const char* rewritten;
};

TEST(BigNumberTest, ReadingAndWritingBackLosesWhatTheFloatAndTruncationLose) {
  // 1.05 as a float is just under 1.05, so cutting to hundredths gives 1.04, while 12.34 lands
  // just above and survives. "1000.00" changes form because the value read is normalised to 1 at
  // magnitude 1.
  const std::vector<RewriteCase> cases = {
      {"123.45K", "123.44K"}, {"1.05K", "1.04K"}, {"12.34K", "12.34K"}, {"10", "10.00"},
      {"1000.00", "1K"},      {"0", "0.00"},      {"2Kᵗʰ", "2Kᵗʰ"},  {"12.5 K", "12.5K"},
      {"1,234.5", "1.23K"},
  };
  for (const RewriteCase& c : cases) {
    BigNumber read;
    ASSERT_TRUE(BigNumber::TryParse(c.text, read)) << c.text;
    EXPECT_EQ(read.ToText(), c.rewritten) << c.text;
  }
}

// Writing is not a fixed point of reading ("1.05K" reads back as "1.04K"), so the round trip
// promises only this: every written text reads, and the value read differs from the written one
// by less than the truncated hundredths plus the float's precision.
TEST(BigNumberTest, EveryWrittenTextReadsBackCloseToItsValue) {
  // A fixed seed makes each run draw the same sequence, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> decimalExponent(-2, 3);
  std::uniform_int_distribution<int> magnitudes(-40, 40);
  std::bernoulli_distribution negative(0.25);
  std::bernoulli_distribution nearZero(0.25);
  for (int i = 0; i < 4000; ++i) {
    // Drawing the exponent evenly spreads sizes across all five decades from 0.01 to 1000; drawing
    // the size itself would rarely give small ones.
    double size = std::pow(10, decimalExponent(random));
    int magnitude = nearZero(random) ? magnitudes(random) % 2 : magnitudes(random);  // 0 and ±1 have their own forms
    BigNumber value(negative(random) ? -size : size, magnitude);
    std::string text = value.ToText();
    SCOPED_TRACE(text);
    BigNumber read;
    ASSERT_TRUE(BigNumber::TryParse(text, read));
    EXPECT_TRUE(IsNormal(read));
    // The value read may be normalised to another magnitude, so it is scaled back first: 0.05 at 1
    // is written "50.00", read as 50 at 0, and 50 × 1000^-1 = 0.05.
    double readAtValueMagnitude = read.coefficient * std::pow(1000.0, read.magnitude - value.magnitude);
    // The allowance is 0.01 for the cut hundredths plus a relative 1.2e-7, about one float step.
    EXPECT_NEAR(readAtValueMagnitude, value.coefficient, 0.01 + std::abs(value.coefficient) * 1.2e-7);
  }
}

// Every magnitude of the int32 range writes a text that reads back to the same magnitude: the
// edges where names grow a letter, the extremes, and a sweep across the whole range.
TEST(BigNumberTest, TextsOfEveryMagnitudeReadBack) {
  // Held in 64 bits because the lowest magnitude is otherwise not safe to negate and the loops
  // below run past the int32 limits.
  std::vector<int64_t> magnitudes = {minMagnitude, minMagnitude + 1, maxMagnitude - 1, maxMagnitude};
  // Each edge is the last name of its length: 4 is T, then 4 + 26 = 30 is z, 30 + 676 = 706 is zz,
  // and so on. Edge and edge + 1 cover both sides of the change.
  for (int64_t edge = 4, letters = 26; edge < maxMagnitude; edge += letters, letters *= 26) {
    for (int64_t m : {edge, edge + 1}) magnitudes.insert(magnitudes.end(), {m, -m});
  }
  // The step gives roughly 4300 samples over the range. The counter ends above the int32 maximum,
  // so a 32-bit one would overflow before the loop stopped.
  for (int64_t m = minMagnitude; m <= maxMagnitude; m += 1'000'003) magnitudes.push_back(m);
  for (int64_t magnitude : magnitudes) {
    // These cover a plain value, one just below the carry, one below 1 that takes the
    // multiplied-out form at magnitude 1, and a negative.
    for (double coefficient : {1.0, 999.99, 0.05, -12.5}) {
      BigNumber value = Raw(coefficient, static_cast<int32_t>(magnitude));
      std::string text = value.ToText();
      BigNumber read;
      ASSERT_TRUE(BigNumber::TryParse(text, read)) << text;
      double readAtValueMagnitude = read.coefficient * std::pow(1000.0, read.magnitude - value.magnitude);
      EXPECT_NEAR(readAtValueMagnitude, coefficient, 0.01 + std::abs(coefficient) * 1.2e-7) << text;
    }
  }
}

// Texts spliced from fragments that sit near the edges of the grammar: the reader must either
// refuse with zero or give a value in normal form, and anything it reads must write and read again.
TEST(BigNumberTest, SplicedTextsReadAsNormalValuesOrNothing) {
  // Some fragments are single bytes of a longer UTF-8 sequence, so splicing can produce cut or
  // broken characters as well as misplaced signs, points and names.
  const std::vector<std::string> fragments = {
      "0", "1", "5", "9", "99999999", ".", ",", "-", "+", " ", "\t", "K", "M", "B", "T", "a", "k", "z",
      "zz", "ᵗʰ", "e", "inf", "nan", "\xff", std::string("\0", 1), "\xe1", "\xb5", "\u3000", "\u00a0"};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, fragments.size() - 1);
  std::uniform_int_distribution<int> length(0, 12);
  int readCount = 0;
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    // The length may be 0, which leaves the text empty and expects a refusal.
    for (int n = length(random); n > 0; --n) text += fragments[pick(random)];
    BigNumber read = Raw(9, 9);
    if (BigNumber::TryParse(text, read)) {
      ++readCount;
      EXPECT_TRUE(IsNormal(read)) << text;
      BigNumber again;
      // Only readability is required here, since the second reading may lose a hundredth to
      // truncation.
      EXPECT_TRUE(BigNumber::TryParse(read.ToText(), again)) << text;
    } else {
      EXPECT_EQ(read.coefficient, 0) << text;
      EXPECT_EQ(read.magnitude, 0) << text;
    }
  }
  EXPECT_GT(readCount, 100);  // the fragments do reach the reading path, not only the refusals
}

}  // namespace
