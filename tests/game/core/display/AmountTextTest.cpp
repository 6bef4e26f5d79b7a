/*
 * Checks how a BigNumber is written for the player in letters and in scientific notation, and how
 * the display preferences travel through the store. Each amount goes through AmountText once per
 * notation. The preferences are loaded, changed and written to an in-memory store, then loaded by
 * a second ComfortSettings that has only that store and the device's wish to go by.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/BigNumber.h"
#include "game/core/display/AmountText.h"
#include "game/core/display/ComfortSettings.h"

namespace {

// The second BigNumber argument counts groups of three zeros, so BigNumber(999.999, 6) is
// 999.999e18: the digits are cut, not rounded, to 9.99 and the exponent becomes 20. Below 1000
// both notations give the same text.
TEST(AmountTextTest, ScientificShowsThreeDigitsTruncatedAsTheLettersAreAndSmallAmountsAlike) {
  const struct {
    BigNumber amount;
    std::string letters;
    const char* scientific;
  } cases[] = {
      {BigNumber::Zero, "0.00", "0.00"},
      {BigNumber(999.99), "999.99", "999.99"},
      {BigNumber(0.5, 1), "500.00", "500.00"},
      {BigNumber(1000), "1K", "1e3"},
      {BigNumber(12345.678), "12.34K", "1.23e4"},
      {BigNumber(4.35, 1), "4.34K", "4.34e3"},  // the letters' own truncation quirk, kept
      {BigNumber(0.5, 2), "0.5M", "5e5"},
      {BigNumber(1.5, 5), "1.5a", "1.5e15"},
      {BigNumber(999.999, 6), "999.99b", "9.99e20"},
      {BigNumber(-1.5, 2), "-1.5M", "-1.5e6"},
      {BigNumber(2, 100000), BigNumber(2, 100000).ToText().c_str(), "2e300000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountText(c.amount, NumberNotation::Letters), c.amount.ToText()) << c.letters;
    EXPECT_EQ(c.amount.ToText(), c.letters);
    EXPECT_EQ(AmountText(c.amount, NumberNotation::Scientific), c.scientific) << c.letters;
  }
}

TEST(ComfortSettingsTest, TheDevicesPreferenceStandsInUntilThePlayerChoosesAndBothAreStored) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  ComfortSettings comfort;
  comfort.Load(*store, true);
  EXPECT_EQ(comfort.notation, NumberNotation::Letters);
  EXPECT_TRUE(comfort.reducedMotion);
  comfort.ChangeReducedMotion(*store);
  comfort.ChangeNotation(*store);
  EXPECT_EQ(store->GetInt("reducedMotion"), -1);
  EXPECT_EQ(store->GetInt("numberNotation"), 1);
  ComfortSettings again;
  // The device still asks for reduced motion, so false can come only from the stored -1.
  again.Load(*store, true);
  EXPECT_FALSE(again.reducedMotion);
  EXPECT_EQ(again.notation, NumberNotation::Scientific);
  EXPECT_STREQ(NotationName(again.notation), "scientific");
}

}  // namespace
