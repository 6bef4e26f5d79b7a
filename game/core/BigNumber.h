#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

/// Value type of every amount of the economy (gold, incomes, prices, mission targets): the
/// value is `coefficient` × 1000^`magnitude`. Every operation returns a value in normal form,
/// either zero (0, 0) or 0.01 <= |coefficient| < 1000; a zero, infinite or undefined
/// coefficient becomes zero, so arithmetic never fails. The text form (`ToText`, `TryParse`) is
/// both saved and shown; reading it back keeps the same losses the game always had (the number
/// part is read as a float, the decimals are truncated).
struct BigNumber {
  double coefficient = 0;
  int32_t magnitude = 0;  ///< power of 1000

  static const BigNumber Zero;

  BigNumber() = default;
  BigNumber(double value) : BigNumber(Normalised(value, 0)) {}
  BigNumber(double coefficient, int magnitude) : BigNumber(Normalised(coefficient, magnitude)) {}

  /// The value as a double; magnitudes beyond the double range give an infinity or zero.
  double AsDouble() const;

  /// The text form: "12.34K", "1.5a", "0.5Kᵗʰ" (UTF-8), and two fixed decimals below a
  /// thousand ("10.00", "500.00").
  std::string ToText() const;

  /// Reads a text form ("12.34K", "12.5 K", "1,234.5", "2Kᵗʰ"). On any unreadable text, `value`
  /// becomes zero and the result is false; never throws.
  static bool TryParse(const std::string& text, BigNumber& value);

  /// -1, 0 or 1. Operands 16 or more magnitudes apart are not aligned: the larger magnitude's
  /// coefficient stands in as the largest double.
  static int Compare(const BigNumber& a, const BigNumber& b);

  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return Sum(a, b.coefficient, b.magnitude); }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return Sum(a, -b.coefficient, b.magnitude); }
  friend BigNumber operator+(const BigNumber& a, double x) { return a + BigNumber(x); }
  friend BigNumber operator-(const BigNumber& a, double x) { return a - BigNumber(x); }
  friend BigNumber operator*(const BigNumber& a, double x) { return Normalised(a.coefficient * x, a.magnitude); }
  friend BigNumber operator/(const BigNumber& a, double x) { return Normalised(a.coefficient / x, a.magnitude); }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return Normalised(a.coefficient * b.coefficient, int64_t{a.magnitude} + b.magnitude);
  }
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    return Normalised(a.coefficient / b.coefficient, int64_t{a.magnitude} - b.magnitude);
  }

  friend bool operator==(const BigNumber& a, const BigNumber& b) { return Compare(a, b) == 0; }
  friend bool operator!=(const BigNumber& a, const BigNumber& b) { return Compare(a, b) != 0; }
  friend bool operator<(const BigNumber& a, const BigNumber& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const BigNumber& a, const BigNumber& b) { return Compare(a, b) <= 0; }
  friend bool operator>(const BigNumber& a, const BigNumber& b) { return Compare(a, b) > 0; }
  friend bool operator>=(const BigNumber& a, const BigNumber& b) { return Compare(a, b) >= 0; }

 private:
  /// Two magnitudes this far apart or more are never aligned.
  static constexpr int alignLimit = 16;
  static constexpr double powersOf1000[alignLimit] = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                                      1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};

  static BigNumber Raw(double coefficient, int32_t magnitude) {
    BigNumber value;
    value.coefficient = coefficient;
    value.magnitude = magnitude;
    return value;
  }

  /// Brings (c, m) into normal form by steps of 1000. The magnitude is wide so that sums and
  /// differences of two magnitudes cannot overflow; a result whose magnitude leaves the 32-bit
  /// range is zero, like any other overflow.
  static BigNumber Normalised(double c, int64_t m) {
    double size = std::abs(c);
    if (!(size > 0 && size <= std::numeric_limits<double>::max())) return {};
    while (std::abs(c) < 0.01) {
      c *= 1000;
      --m;
    }
    while (std::abs(c) >= 1000) {
      c /= 1000;
      ++m;
    }
    if (m < std::numeric_limits<int32_t>::min() || m > std::numeric_limits<int32_t>::max()) return {};
    return Raw(c, static_cast<int32_t>(m));
  }

  /// a + (bc, bm): the smaller operand is scaled down to the larger magnitude, or ignored
  /// when it is alignLimit or more magnitudes smaller.
  static BigNumber Sum(const BigNumber& a, double bc, int32_t bm) {
    int64_t d = int64_t{a.magnitude} - bm;
    if (d == 0) return Normalised(a.coefficient + bc, a.magnitude);
    if (d >= alignLimit) return a;
    if (d <= -alignLimit) return Raw(bc, bm);
    if (d > 0) return Normalised(a.coefficient + bc / powersOf1000[d], a.magnitude);
    return Normalised(a.coefficient / powersOf1000[-d] + bc, bm);
  }
};

inline const BigNumber BigNumber::Zero{};

inline int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
  if (b.coefficient <= 0 && a.coefficient > 0) return 1;
  if (b.coefficient >= 0 && a.coefficient < 0) return -1;
  double ac = a.coefficient;
  double bc = b.coefficient;
  int64_t d = int64_t{a.magnitude} - b.magnitude;
  if (d > 0) ac = d < alignLimit ? ac * powersOf1000[d] : std::numeric_limits<double>::max();
  if (d < 0) bc = -d < alignLimit ? bc * powersOf1000[-d] : std::numeric_limits<double>::max();
  return (ac > bc) - (ac < bc);
}
