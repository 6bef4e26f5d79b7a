/*
 * Works on decoded characters, not bytes, so multi-byte spaces are trimmed whole. IsSendable does
 * not trim, so callers do that first.
 */
#include "shell/giftcode/CodeInput.h"

#include "engine/render/Utf8.h"

namespace CodeInput {
namespace {

constexpr size_t minLength = 10;
constexpr size_t maxLength = 15;

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string Trim(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  size_t begin = 0;
  size_t end = characters.size();
  while (begin < end && IsWhiteSpace(characters[begin])) ++begin;
  while (end > begin && IsWhiteSpace(characters[end - 1])) --end;
  // Untouched text keeps its original bytes; text of white space alone ends with begin equal to
  // end and becomes empty.
  if (begin == 0 && end == characters.size()) return std::string(text);
  return EncodeUtf8(std::u32string_view(characters).substr(begin, end - begin));
}

size_t Length(std::string_view text) {
  size_t units = 0;
  // Characters above U+FFFF take two UTF-16 units: nine letters and U+1F600 count as 11.
  for (const char32_t c : DecodeUtf8(text)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

bool IsSendable(std::string_view trimmed) {
  const size_t length = Length(trimmed);
  return length >= minLength && length <= maxLength;
}

}  // namespace CodeInput
