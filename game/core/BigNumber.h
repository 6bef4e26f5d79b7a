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
  /// thousand ("10.00", "500.00"). noexcept, so that callers need no unwinding around it
  /// (the web build's exceptions make every call that may throw a round trip through JS).
  std::string ToText() const noexcept;

  /// Reads a text form ("12.34K", "12.5 K", "1,234.5", "2Kᵗʰ"). On any unreadable text, `value`
  /// becomes zero and the result is false; never throws.
  static bool TryParse(const std::string& text, BigNumber& value) noexcept;

  /// -1, 0 or 1. Operands 16 or more magnitudes apart are not aligned: the larger magnitude's
  /// coefficient stands in as the largest double.
  static int Compare(const BigNumber& a, const BigNumber& b);

  friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return Sum(a, b.coefficient, b.magnitude); }
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return Sum(a, -b.coefficient, b.magnitude); }
  friend BigNumber operator+(const BigNumber& a, double x) { return a + BigNumber(x); }
  friend BigNumber operator-(const BigNumber& a, double x) { return a - BigNumber(x); }
  friend BigNumber operator*(const BigNumber& a, double x) {
    return NormalisedCarrying(a.coefficient * x, a.magnitude);
  }
  friend BigNumber operator/(const BigNumber& a, double x) { return Normalised(a.coefficient / x, a.magnitude); }
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return NormalisedCarrying(a.coefficient * b.coefficient, int64_t{a.magnitude} + b.magnitude);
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
  // alignmentFactors[alignLimit - 1 + k] is 1000^k for k = 1 ... 15 and 1 for k = -15 ... 0, so
  // both operands can always be scaled, one of them by 1, without a branch on which one is larger.
  // The tables are defined out of line on purpose: a compiler that sees their ones turns the
  // multiply or divide by 1 back into a branch, which mispredicts on mixed magnitudes.
  static const double alignmentFactors[2 * alignLimit - 1];
  static const double carryDivisors[2];  ///< 1 and 1000

  /// 1000^k for 0 < k < alignLimit, 1 for -alignLimit < k <= 0.
  static double AlignmentFactor(int64_t k) { return alignmentFactors[alignLimit - 1 + k]; }

  static BigNumber Raw(double coefficient, int32_t magnitude) {
    BigNumber value;
    value.coefficient = coefficient;
    value.magnitude = magnitude;
    return value;
  }

  /// Brings (c, m) into normal form by steps of 1000. The magnitude is wide so that sums and
  /// differences of two magnitudes cannot overflow; a result whose magnitude leaves the 32-bit
  /// range is zero, like any other overflow. Fastest for results that are mostly normal already.
  static BigNumber Normalised(double c, int64_t m) {
    double size = std::abs(c);
    if (size >= 0.01 && size < 1000) return Ranged(c, m);
    return NormalisedByLoop(c, m);
  }

  /// As Normalised, for results that carry once about as often as not (products, sums of equal
  /// magnitudes): the carry is a division by 1 or 1000 instead of a branch that would mispredict.
  static BigNumber NormalisedCarrying(double c, int64_t m) {
    int carry = std::abs(c) >= 1000;
    double once = c / carryDivisors[carry];
    double size = std::abs(once);
    if (size >= 0.01 && size < 1000) return Ranged(once, m + carry);
    return NormalisedByLoop(c, m);
  }

  static BigNumber NormalisedByLoop(double c, int64_t m) {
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
    return Ranged(c, m);
  }

  static BigNumber Ranged(double c, int64_t m) {
    if (m < std::numeric_limits<int32_t>::min() || m > std::numeric_limits<int32_t>::max()) return {};
    return Raw(c, static_cast<int32_t>(m));
  }

  /// a + (bc, bm). Equal magnitudes add directly and carry about as often as not. Otherwise the
  /// operand with the smaller magnitude is scaled down to the larger one, the other divided by 1
  /// (no branch on which one is larger), and the sum rarely carries; an operand alignLimit or
  /// more magnitudes smaller is ignored.
  static BigNumber Sum(const BigNumber& a, double bc, int32_t bm) {
    int64_t d = int64_t{a.magnitude} - bm;
    if (d == 0) return NormalisedCarrying(a.coefficient + bc, a.magnitude);
    if (d >= alignLimit) return a;
    if (d <= -alignLimit) return Raw(bc, bm);
    double c = a.coefficient / AlignmentFactor(-d) + bc / AlignmentFactor(d);
    return Normalised(c, d > 0 ? a.magnitude : bm);
  }
};

inline const BigNumber BigNumber::Zero{};

inline int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
  if (b.coefficient <= 0 && a.coefficient > 0) return 1;
  if (b.coefficient >= 0 && a.coefficient < 0) return -1;
  double ac = a.coefficient;
  double bc = b.coefficient;
  int64_t d = int64_t{a.magnitude} - b.magnitude;
  if (d >= alignLimit) {
    ac = std::numeric_limits<double>::max();
  } else if (d <= -alignLimit) {
    bc = std::numeric_limits<double>::max();
  } else {  // the smaller magnitude's side is scaled by 1
    ac *= AlignmentFactor(d);
    bc *= AlignmentFactor(-d);
  }
  return (ac > bc) - (ac < bc);
}
