#include "game/core/BigNumber.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view ordinalSuffix = "ᵗʰ";  // marks a negative magnitude
constexpr std::string_view shortNames = "KMBT";   // magnitudes 1 to 4
constexpr size_t maxNameLength = 7;
constexpr int letterCount = 26;
constexpr size_t maxWholeDigits = 309;  // the integer part of the largest double

// Sign, integer digits, ".00", a 7-letter name and the ordinal suffix.
constexpr size_t textCapacity = 1 + maxWholeDigits + 3 + maxNameLength + ordinalSuffix.size();

/// Writes `value` in decimal digits. Below 2^32 the digits come from 32-bit arithmetic, which
/// WebAssembly does without a 64-bit division per digit.
template <class Unsigned>
char* WriteDigits(char* out, Unsigned value) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

/// Writes a whole, non-negative double in decimal digits.
char* WriteWholeNumber(char* out, double whole) {
  if (whole < 4294967296.0) return WriteDigits(out, static_cast<uint32_t>(whole));
  if (whole < 1e19) return WriteDigits(out, static_cast<uint64_t>(whole));
  return std::to_chars(out, out + maxWholeDigits, whole, std::chars_format::fixed, 0).ptr;
}

/// frac × 100 (0 <= frac < 1) rounded to a whole number, halves away from zero, judged on the
/// exact value of frac: 0.125 gives 13, while the fraction of 1.115 (stored just below it) gives
/// 11. Only a product that lands next to a half needs the exact (fused) residual.
int RoundedHundredths(double frac) {
  double scaled = frac * 100;
  double below = std::floor(scaled);
  double half = below + 0.5;
  if (std::abs(scaled - half) < 1e-9) return static_cast<int>(below) + (std::fma(frac, 100, -half) >= 0);
  return static_cast<int>(below) + (scaled > half);
}

char* WriteTwoDigits(char* out, int value) {
  *out++ = static_cast<char>('0' + value / 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}

/// A number with exactly two decimals, rounded to nearest with halves away from zero.
char* WriteFixedTwoDecimals(char* out, double value) {
  if (!std::isfinite(value)) value = 0;
  if (value < 0) *out++ = '-';
  double size = std::abs(value);
  double whole = std::trunc(size);
  int hundredths = RoundedHundredths(size - whole);
  if (hundredths == 100) {
    whole += 1;
    hundredths = 0;
  }
  out = WriteWholeNumber(out, whole);
  *out++ = '.';
  return WriteTwoDigits(out, hundredths);
}

/// The integer part and at most two truncated decimals without trailing zeros: 12.345678 is
/// written 12.34, 4.35 is written 4.34 (its double lies just below), 1.5 is written 1.5.
char* WriteTruncatedNumber(char* out, double value) {
  if (!std::isfinite(value)) value = 0;
  if (value < 0) *out++ = '-';
  const double size = std::abs(value);
  const double whole = std::trunc(size);
  // A normal coefficient's whole part has at most three digits.
  if (whole < 1000) {
    const auto number = static_cast<uint32_t>(whole);
    if (number >= 100) *out++ = static_cast<char>('0' + number / 100);
    if (number >= 10) *out++ = static_cast<char>('0' + number / 10 % 10);
    *out++ = static_cast<char>('0' + number % 10);
  } else {
    out = WriteWholeNumber(out, whole);
  }
  int hundredths = static_cast<int>((size - whole) * 100);
  if (hundredths == 0) return out;
  *out++ = '.';
  *out++ = static_cast<char>('0' + hundredths / 10);
  if (hundredths % 10 != 0) *out++ = static_cast<char>('0' + hundredths % 10);
  return out;
}

/// K, M, B, T for 1 to 4; from 5 on the letters of |m| − 4 in bijective base 26 (a = 1 ... z = 26,
/// so 5 is "a", 31 "aa", 707 "aaa"); negative magnitudes carry the ordinal suffix.
char* WriteMagnitudeName(char* out, int32_t magnitude) {
  uint32_t size = magnitude < 0 ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
  if (size == 0) return out;
  if (size <= 4) {
    *out++ = shortNames[size - 1];
  } else if (size <= static_cast<uint32_t>(4 + letterCount)) {
    *out++ = static_cast<char>('a' + (size - 5));
  } else {
    char reversed[maxNameLength];
    int count = 0;
    for (uint32_t n = size - 4; n > 0; n = (n - 1) / letterCount)
      reversed[count++] = static_cast<char>('a' + (n - 1) % letterCount);
    while (count > 0) *out++ = reversed[--count];
  }
  if (magnitude < 0) out += ordinalSuffix.copy(out, ordinalSuffix.size());
  return out;
}

/// Byte length of the white-space character (ASCII or Unicode White_Space, as UTF-8) that
/// starts `text`, or 0. Table cells and saved texts may carry full-width or no-break spaces.
size_t WhiteSpaceLength(std::string_view text) {
  if (text.empty()) return 0;
  auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  unsigned lead = byte(0);
  if (lead == ' ' || (lead >= '\t' && lead <= '\r')) return 1;
  if (lead == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;  // U+0085, U+00A0
  if (lead == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;    // U+1680
  if (lead == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;    // U+3000
  // U+2000–U+200A, U+2028, U+2029, U+202F
  if (lead == 0xE2 && byte(1) == 0x80) {
    unsigned last = byte(2);
    if ((last >= 0x80 && last <= 0x8A) || last == 0xA8 || last == 0xA9 || last == 0xAF) return 3;
  }
  if (lead == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  return 0;
}

size_t TrailingWhiteSpaceLength(std::string_view text) {
  for (size_t length = 1; length <= 3 && length <= text.size(); ++length)
    if (WhiteSpaceLength(text.substr(text.size() - length)) == length) return length;
  return 0;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  // Most texts begin and end in a printable ASCII character, which is never white space.
  auto plain = [](char ch) { return ch > ' ' && static_cast<unsigned char>(ch) < 0x80; };
  if (!text.empty() && plain(text.front()) && plain(text.back())) return text;
  while (size_t length = WhiteSpaceLength(text)) text.remove_prefix(length);
  while (size_t length = TrailingWhiteSpaceLength(text)) text.remove_suffix(length);
  return text;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool IsNumberCharacter(char ch) { return IsDigit(ch) || ch == '.' || ch == ',' || ch == '-'; }

/// Splits a trimmed text at its one blank, or else after its leading run of number characters.
bool SplitNumberAndName(std::string_view text, std::string_view& number, std::string_view& name) {
  // Plain loops: the texts are short, and a library memchr call costs more than it saves.
  size_t blank = 0;
  while (blank < text.size() && text[blank] != ' ') ++blank;
  if (blank < text.size()) {
    for (size_t i = blank + 1; i < text.size(); ++i)
      if (text[i] == ' ') return false;
    number = text.substr(0, blank);
    name = text.substr(blank + 1);
    return true;
  }
  size_t run = 0;
  while (run < text.size() && IsNumberCharacter(text[run])) ++run;
  if (run == 0) return false;
  number = text.substr(0, run);
  name = text.substr(run);
  return true;
}

/// Reads an en-US number into a float: optional sign, digits with "," group separators
/// anywhere after the first digit of the integer part, optional "." and fraction digits.
/// Exponents, "inf", "nan" and numbers beyond the float range do not read.
bool ReadNumber(std::string_view part, float& number) {
  bool negative = !part.empty() && part.front() == '-';
  if (!part.empty() && (part.front() == '-' || part.front() == '+')) part.remove_prefix(1);
  bool seenDigit = false;
  bool seenPoint = false;
  bool grouped = false;
  // The digits as one whole number and how many follow the point, while they stay exact.
  uint32_t digits = 0;
  int fractionDigits = 0;
  bool fewDigits = true;
  for (char ch : part) {
    if (IsDigit(ch)) {
      seenDigit = true;
      if (digits < 100000000) digits = digits * 10 + static_cast<uint32_t>(ch - '0');
      else fewDigits = false;
      fractionDigits += seenPoint;
    } else if (ch == '.' && !seenPoint) {
      seenPoint = true;
    } else if (ch == ',' && seenDigit && !seenPoint) {
      grouped = true;
    } else {
      return false;
    }
  }
  if (!seenDigit) return false;

  // A number of at most 24 bits of digits and ten decimals is one correctly rounded float
  // division (both operands are exact floats): the value fast_float gives, without its work.
  constexpr uint32_t exactDigits = 1u << 24;
  static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  if (fewDigits && digits <= exactDigits && fractionDigits <= 10) {
    const float read = static_cast<float>(digits) / powersOfTen[fractionDigits];
    number = negative ? -read : read;
    return true;
  }

  // Grouped numbers are read without their separators, from the stack when they fit.
  char shortCopy[64];
  std::string longCopy;
  if (grouped) {
    char* copy = shortCopy;
    if (part.size() > sizeof shortCopy) {
      longCopy.resize(part.size());
      copy = longCopy.data();
    }
    char* end = std::remove_copy(part.begin(), part.end(), copy, ',');
    part = std::string_view(copy, static_cast<size_t>(end - copy));
  }
  // fast_float reads exactly (correctly rounded) and the same on every build; it gives an
  // infinity or zero where the float range ends, which is refused as out of range.
  float read = 0;
  auto [end, error] = fast_float::from_chars(part.data(), part.data() + part.size(), read, fast_float::chars_format::fixed);
  if (error != std::errc() || end != part.data() + part.size() || std::isinf(read)) return false;
  if (read == 0 && std::any_of(part.begin(), part.end(), [](char ch) { return ch >= '1' && ch <= '9'; })) return false;
  number = negative ? -read : read;
  return true;
}

/// 1 to 4 for "K", "M", "B", "T", else 0.
int ShortNameMagnitude(char ch) {
  switch (ch) {
    case 'K': return 1;
    case 'M': return 2;
    case 'B': return 3;
    case 'T': return 4;
    default: return 0;
  }
}

/// "K", "M", "B", "T" are 1 to 4; a lowercase name of at most seven letters is n + 4 with n its
/// bijective base-26 value ("a" 5, "k" 15, "aa" 31); the ordinal suffix negates. Every magnitude
/// of the int32 range reads, the smallest ("fxshrxtᵗʰ") included.
bool ReadMagnitudeName(std::string_view name, int32_t& magnitude) {
  bool negative = name.ends_with(ordinalSuffix);
  if (negative) name.remove_suffix(ordinalSuffix.size());
  // A bare suffix names nothing: no magnitude is ever written that way.
  if (name.empty() || name.size() > maxNameLength) return false;
  int64_t value = name.size() == 1 ? ShortNameMagnitude(name.front()) : 0;
  if (value == 0) {
    for (char ch : name) {
      if (ch < 'a' || ch > 'z') return false;
      value = value * letterCount + (ch - 'a' + 1);
    }
    value += 4;
  }
  // The smallest magnitude has no positive counterpart, so a negative name may go one further.
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  magnitude = static_cast<int32_t>(value);
  return true;
}

}  // namespace

const double BigNumber::alignmentFactors[2 * alignLimit - 1] = {
    1,   1,   1,   1,   1,    1,    1,    1,    1,    1,    1,    1,    1,    1,    1,  // -15 ... -1
    1e0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
const double BigNumber::carryDivisors[2] = {1, 1000};

double BigNumber::AsDouble() const {
  if (magnitude == 0) return coefficient;
  if (coefficient == 0) return 0;
  return coefficient * std::pow(1000.0, magnitude);
}

std::string BigNumber::ToText() const noexcept {
  char text[textCapacity];
  char* end = text;
  if (magnitude == 0) {
    end = WriteFixedTwoDecimals(end, coefficient);
  } else if (magnitude == 1 && coefficient < 1) {
    end = WriteFixedTwoDecimals(end, coefficient * 1000);
  } else {
    end = WriteTruncatedNumber(end, coefficient);
    end = WriteMagnitudeName(end, magnitude);
  }
  return std::string(text, end);
}

bool BigNumber::TryParse(const std::string& text, BigNumber& value) noexcept {
  value = Zero;
  std::string_view number;
  std::string_view name;
  if (!SplitNumberAndName(TrimWhiteSpace(text), number, name)) return false;
  float read = 0;
  if (!ReadNumber(number, read)) return false;
  int32_t readMagnitude = 0;
  if (!name.empty() && !ReadMagnitudeName(name, readMagnitude)) return false;
  value = BigNumber(static_cast<double>(read), readMagnitude);
  return true;
}
