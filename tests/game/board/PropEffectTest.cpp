/*
 * Checks the arithmetic behind the props on its own, with no board or game running. A table row
 * and a level go into InitValues, whose result feeds both the label from Text and the beam value
 * from Apply, while Upgrade raises such values in place by one level. Two tables of cases go
 * through the types; the single tests cover repeated upgrades, an unknown type, number formatting,
 * very large beams and turning.
 */
#include <gtest/gtest.h>

#include "game/board/PropEffect.h"
#include "game/core/tables/TableRows.h"

namespace {

// Takes a base value followed by its step per level, for add, multi and fission in that order.
PropDBData Row(PropType type, float add, float addStep, float multi, float multiStep, float fission,
               float fissionStep) {
  PropDBData row;
  row.id = 1;
  row.proptype = type;
  row.addvalue = add;
  row.addvalueadd = addStep;
  row.multivalue = multi;
  row.multivalueadd = multiStep;
  row.fissionvalue = fission;
  row.fissionvalueadd = fissionStep;
  return row;
}

struct ValueCase {
  const char* name;
  PropDBData row;
  int level;
  PropEffectValues expected;
  const char* text;
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class PropValues : public ::testing::TestWithParam<ValueCase> {};

// Only the type's own values are set; the others stay 0 even when the row holds numbers.
TEST_P(PropValues, LevelValuesAndLabel) {
  const ValueCase& c = GetParam();
  const PropEffectValues v = PropEffect::InitValues(c.row, c.level);
  EXPECT_FLOAT_EQ(v.addValue, c.expected.addValue);
  EXPECT_FLOAT_EQ(v.multiValue, c.expected.multiValue);
  EXPECT_FLOAT_EQ(v.fissionValue, c.expected.fissionValue);
  EXPECT_EQ(PropEffect::Text(c.row.proptype, v), c.text);
}

// The first level adds no step, so level 3 adds two: 2 + 2 * 1.5 gives 5, and 0.5 + 2 * 0.1 gives
// 70%. The 9s fill the columns a type must not use; one that leaked in would show in the values.
INSTANTIATE_TEST_SUITE_P(
    EveryType, PropValues,
    ::testing::Values(
        ValueCase{"AddLevel1", Row(PropType::Add, 2, 1, 9, 9, 9, 9), 1, {2, 0, 0}, "+2"},
        ValueCase{"AddLevel3", Row(PropType::Add, 2, 1.5f, 9, 9, 9, 9), 3, {5, 0, 0}, "+5"},
        ValueCase{"Multi", Row(PropType::Multi, 9, 9, 1.5f, 0.25f, 9, 9), 2, {0, 1.75f, 0}, "x1.75"},
        ValueCase{"AddMulti", Row(PropType::AddMulti, 3, 1, 2, 0.5f, 9, 9), 2, {4, 2.5f, 0}, "+4 x2.5"},
        ValueCase{"ReduceMulti", Row(PropType::ReduceMulti, -5, -1, 2, 1, 9, 9), 1, {-5, 2, 0}, "-5 x2"},
        ValueCase{"ScatteHalf", Row(PropType::Scatte, 9, 9, 9, 9, 0.5f, 0.1f), 1, {0, 0, 0.5f}, "50%"},
        ValueCase{"ScatteThird", Row(PropType::Scatte, 9, 9, 9, 9, 0.333f, 0), 1, {0, 0, 0.333f}, "33%"},
        ValueCase{"ScatteLevel3", Row(PropType::Scatte, 9, 9, 9, 9, 0.5f, 0.1f), 3, {0, 0, 0.7f}, "70%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropEffect, MergingUpMatchesBuildingAtTheLevel) {
  // Steps of 0.1 are not exact in single precision, so the sum must be taken the same way.
  for (PropType type : {PropType::Add, PropType::Multi, PropType::AddMulti, PropType::ReduceMulti,
                        PropType::Scatte}) {
    const PropDBData row = Row(type, 0.3f, 0.1f, 1.1f, 0.1f, 0.3f, 0.1f);
    PropEffectValues merged = PropEffect::InitValues(row, 1);
    for (int level = 2; level <= 12; ++level) {
      // Climbs one step at a time from level 1, while built starts afresh for the same level.
      PropEffect::Upgrade(merged, row);
      const PropEffectValues built = PropEffect::InitValues(row, level);
      // The equality is exact, since EXPECT_FLOAT_EQ would let a difference in the last bits
      // through.
      EXPECT_EQ(merged.addValue, built.addValue);
      EXPECT_EQ(merged.multiValue, built.multiValue);
      EXPECT_EQ(merged.fissionValue, built.fissionValue);
    }
  }
}

TEST(PropEffect, UnknownTypeHasNoValuesNoLabelAndLeavesTheBeam) {
  const PropDBData row = Row(static_cast<PropType>(9), 2, 1, 2, 1, 0.5f, 0);
  const PropEffectValues v = PropEffect::InitValues(row, 3);
  EXPECT_EQ(v.addValue + v.multiValue + v.fissionValue, 0);
  EXPECT_EQ(PropEffect::Text(row.proptype, v), "");
  // The beam comes back as 7 although all three values are 2.
  EXPECT_EQ(PropEffect::Apply(row.proptype, BigNumber(7.0), {2, 2, 2}), BigNumber(7.0));
}

TEST(PropEffect, FloatLabelFormat) {
  // Fractions are rounded to two decimals in these cases, so 1234.567 gives 1234.57. Seven whole
  // digits are written out, while eight switch to the exponent form, rounded to seven digits.
  EXPECT_EQ(PropEffect::FormatFloat(2), "2");
  EXPECT_EQ(PropEffect::FormatFloat(1.5f), "1.5");
  EXPECT_EQ(PropEffect::FormatFloat(0.1f), "0.1");
  EXPECT_EQ(PropEffect::FormatFloat(1234567), "1234567");
  EXPECT_EQ(PropEffect::FormatFloat(12345678), "1.234568E+07");
  // Eighteen single-precision additions of 0.15 to 1.16 give 3.8600011, not 3.86.
  float sum = 1.16f;
  for (int i = 0; i < 18; ++i) sum += 0.15f;
  EXPECT_EQ(PropEffect::FormatFloat(sum), "3.86");
  EXPECT_EQ(PropEffect::FormatFloat(1234.567f), "1234.57");
}

struct ApplyCase {
  const char* name;
  PropType type;
  double before;
  PropEffectValues values;
  double after;
  friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class PropApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(PropApply, BeamValue) {
  const ApplyCase& c = GetParam();
  EXPECT_DOUBLE_EQ(PropEffect::Apply(c.type, BigNumber(c.before), c.values).AsDouble(), c.after);
}

// The addend comes before the factor: (10 + 2) * 3 = 36, not 32. ReduceMulti keeps the sum at 1 or
// more before it multiplies, so 3 - 5 = -2 becomes 1 and gives 2, while 6 - 5 is 1 already and
// gives 3.
INSTANTIATE_TEST_SUITE_P(
    EveryType, PropApply,
    ::testing::Values(ApplyCase{"Add", PropType::Add, 10, {3, 0, 0}, 13},
                      ApplyCase{"Multi", PropType::Multi, 10, {0, 2, 0}, 20},
                      ApplyCase{"AddMulti", PropType::AddMulti, 10, {2, 3, 0}, 36},
                      ApplyCase{"ReduceMultiAboveFloor", PropType::ReduceMulti, 10, {-4, 2, 0}, 12},
                      ApplyCase{"ReduceMultiFloorsAtOne", PropType::ReduceMulti, 3, {-5, 2, 0}, 2},
                      ApplyCase{"ReduceMultiExactlyOne", PropType::ReduceMulti, 6, {-5, 3, 0}, 3},
                      ApplyCase{"Scatte", PropType::Scatte, 10, {0, 0, 0.5f}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropEffect, ValuesBeyondDoubleRangeStillGrow) {
  const BigNumber huge(5.0, 200);  // 5 × 1000^200, far past any double
  // Next to a number of that size the added 1 vanishes and only the doubling shows: 5 becomes 10,
  // still under 1000, so the magnitude stays at 200.
  const BigNumber out = PropEffect::Apply(PropType::AddMulti, huge, {1, 2, 0});
  EXPECT_EQ(out.magnitude, 200);
  EXPECT_DOUBLE_EQ(out.coefficient, 10);
}

// Turning goes with multiValue: the three types that use it turn, the other two don't.
TEST(PropEffect, OnlyMirrorTypesTurn) {
  EXPECT_FALSE(PropEffect::Turns(PropType::Add));
  EXPECT_TRUE(PropEffect::Turns(PropType::Multi));
  EXPECT_TRUE(PropEffect::Turns(PropType::AddMulti));
  EXPECT_TRUE(PropEffect::Turns(PropType::ReduceMulti));
  EXPECT_FALSE(PropEffect::Turns(PropType::Scatte));
}

}  // namespace
