/*
 * Picks between an amount's own letters and a scientific form cut to two decimals. ShownAmount
 * looks up the player's notation and hands it to AmountText, which sends only non-zero amounts of
 * a thousand or more on to Scientific.
 */
#include "game/core/display/AmountText.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

#include "game/core/BigNumber.h"
#include "game/core/DataManagerBeamora.h"

namespace {

std::string Scientific(const BigNumber& amount) {
  const double size = std::abs(amount.coefficient);
  // Needs a non-zero coefficient, since log10(0) is minus infinity; AmountText keeps zero away.
  int digits = static_cast<int>(std::floor(std::log10(size)));
  double mantissa = size / std::pow(10.0, digits);
  // log10 may land a hair off at exact powers of ten.
  if (mantissa >= 10) mantissa /= 10, ++digits;
  if (mantissa < 1) mantissa *= 10, --digits;
  // Each magnitude step is a factor of 1000. Coefficient 12.34 at magnitude 5 gives digits 1,
  // mantissa 1.234 and exponent 16, so "1.23e16".
  const int64_t exponent = int64_t{3} * amount.magnitude + digits;
  const double whole = std::trunc(mantissa);
  // Two decimals cut off, never rounded up, as the letters' form does.
  const int hundredths = static_cast<int>(std::trunc((mantissa - whole) * 100));
  std::string decimals = hundredths > 0 ? fmt::format(".{:02d}", hundredths) : "";
  if (decimals.ends_with('0')) decimals.pop_back();
  return fmt::format("{}{}{}e{}", amount.coefficient < 0 ? "-" : "", static_cast<int>(whole), decimals, exponent);
}

}  // namespace

std::string AmountText(const BigNumber& amount, NumberNotation notation) {
  // Coefficient 0.5 at magnitude 1 is 500, still below a thousand.
  const bool belowAThousand = amount.magnitude < 1 || (amount.magnitude == 1 && std::abs(amount.coefficient) < 1);
  if (notation == NumberNotation::Letters || belowAThousand || amount.coefficient == 0) return amount.ToText();
  return Scientific(amount);
}

std::string ShownAmount(const BigNumber& amount) {
  const NumberNotation notation = DataManagerBeamora::HasInstance() ? DataManagerBeamora::Instance().comfortSettings.notation
                                                                    : NumberNotation::Letters;
  return AmountText(amount, notation);
}
