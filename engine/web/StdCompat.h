#pragma once
// The C++ library of the web toolchain lacks floating-point <charconv> and std::bit_cast.
// This header, included before every source of the web build, adds them with the standard's
// meaning, so the shared code compiles unchanged.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace beamora_web_compat {

// Length of the longest prefix that from_chars accepts for `format`: an optional minus,
// digits with an optional fraction, and (unless fixed) an optional exponent.
inline size_t FloatPrefix(const char* first, const char* last, std::chars_format format) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const char* digitsStart = p;
  while (p != last && *p >= '0' && *p <= '9') ++p;
  bool digits = p != digitsStart;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    while (p != last && *p >= '0' && *p <= '9') ++p;
    digits = digits || p != fraction;
  }
  if (!digits) return 0;
  if (format != std::chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
    const char* exponent = p + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    const char* exponentDigits = exponent;
    while (exponent != last && *exponent >= '0' && *exponent <= '9') ++exponent;
    if (exponent != exponentDigits) p = exponent;
  }
  return static_cast<size_t>(p - first);
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, std::chars_format format) {
  const size_t length = FloatPrefix(first, last, format);
  if (length == 0) return {first, std::errc::invalid_argument};
  // strtod needs a terminated copy; numbers as the game writes them fit the buffer on the stack.
  char buffer[64];
  std::string longText;
  const char* text = buffer;
  if (length < sizeof buffer) {
    std::memcpy(buffer, first, length);
    buffer[length] = '\0';
  } else {
    longText.assign(first, length);
    text = longText.c_str();
  }
  errno = 0;
  char* end = nullptr;
  const T read = std::is_same_v<T, float> ? std::strtof(text, &end) : std::strtod(text, &end);
  if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
  value = read;
  return {first + length, std::errc()};
}

}  // namespace beamora_web_compat

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return beamora_web_compat::FromChars(first, last, value, format);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return beamora_web_compat::FromChars(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  const char* pattern = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
  char buffer[400];
  const int length = std::snprintf(buffer, sizeof buffer, pattern, precision, value);
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<size_t>(length));
  return {first + length, errc()};
}

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std
