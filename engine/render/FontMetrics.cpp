/*
 * Estimates character widths from the font size alone, using a table of wide code point ranges.
 */
#include "engine/render/FontMetrics.h"

#include <array>
#include <utility>

bool IsWideCharacter(char32_t cp) {
  // Both ends of each range are inclusive.
  static constexpr std::array<std::pair<char32_t, char32_t>, 9> kWide{{
      {0x1100, 0x115F},
      {0x2E80, 0x303E},
      {0x3041, 0xA4CF},
      {0xAC00, 0xD7A3},
      {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F},
      {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6},
      {0x20000, 0x3FFFD},
  }};
  for (const auto& [low, high] : kWide) {
    if (cp >= low && cp <= high) return true;
  }
  return false;
}

float ApproximateFontMetrics::Advance(char32_t codepoint, float size) {
  // At size 20 a space advances 5.4, a narrow letter 11 and a wide character 20.
  if (codepoint == ' ') return 0.27f * size;
  return (IsWideCharacter(codepoint) ? 1.0f : 0.55f) * size;
}
