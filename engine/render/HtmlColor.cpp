/*
 * Turns color text into a Color with channels from 0 to 1. ParseHtmlColor hands text starting with
 * # to ParseHex and looks up anything else in a table of names, ignoring case. Text that fits
 * neither gives none.
 */
#include "engine/render/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

// Names must be lower case here, because the input is lowered before it is compared.
constexpr std::array<std::pair<std::string_view, uint32_t>, 23> kNamed{{
    {"aqua", 0x00FFFF},      {"black", 0x000000}, {"blue", 0x0000FF},  {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},      {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},      {"gray", 0x808080},  {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},   {"maroon", 0x800000}, {"navy", 0x000080},  {"olive", 0x808000},
    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},   {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // ParseHex relies on this negative value to reject the whole text.
  return -1;
}

Color FromRgb(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

std::optional<Color> ParseHex(std::string_view digits) {
  const size_t n = digits.size();
  // A lone # arrives as zero digits and is rejected here.
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 1, so forms with 3 or 6 digits come out opaque.
  std::array<float, 4> channels{0, 0, 0, 1};
  const bool shortForm = n <= 4;
  const size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    int value = 0;
    if (shortForm) {
      const int d = HexDigit(digits[i]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 doubles the digit: 8 becomes 136, the same as 88 in the long form.
      value = d * 17;
    } else {
      const int hi = HexDigit(digits[2 * i]), lo = HexDigit(digits[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Hex digits without the # are treated as a name and find no match.
  if (text.front() == '#') return ParseHex(text.substr(1));
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [name, rgb] : kNamed) {
    if (name == lower) return FromRgb(rgb);
  }
  return std::nullopt;
}
