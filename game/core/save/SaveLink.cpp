/*
 * Turns a save code into a link and back. ForPhone deflates the code's key list and marks it with
 * a prefix, but carries the plain code unless the result is shorter. CodeOf undoes the
 * percent-encoding first, then uses the prefix to tell the two forms apart, and seals an inflated
 * key list into a code again.
 */
#include "game/core/save/SaveLink.h"

#include "engine/codec/Deflate.h"
#include "game/core/save/Base64.h"
#include "game/core/save/SaveCode.h"

namespace {

constexpr std::string_view kKey = "save=";
constexpr std::string_view kCompressed = "z.";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Some apps hand an address on with its characters percent-encoded.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Needs two characters after the percent sign, so a cut-off "%3" at the end stays as written.
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      // "%3D" gives 3 * 16 + 13 = 61, the equals sign.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

namespace SaveLink {

std::string ForPhone(const std::string& code, const std::string& webUrl) {
  const std::optional<std::string> keyList = SaveCode::KeyListOf(code);
  // Without a key list this equals the code, so the size test below settles on the code itself.
  const std::string compressed = keyList ? std::string(kCompressed) + Base64(Deflate(*keyList), Base64Form::Url) : code;
  const std::string& carried = compressed.size() < code.size() ? compressed : code;
  return webUrl + "#" + std::string(kKey) + carried;
}

std::optional<std::string> CodeOf(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  if (!fragment.starts_with(kKey)) return std::nullopt;
  const std::string value = PercentDecoded(fragment.substr(kKey.size()));
  if (!value.starts_with(kCompressed)) return value;
  const std::optional<std::string> bytes = FromBase64(std::string_view(value).substr(kCompressed.size()), Base64Form::Url);
  const std::optional<std::string> keyList = bytes ? Inflate(*bytes, SaveCode::maxBytes) : std::nullopt;
  return keyList ? SaveCode::Seal(*keyList) : value;
}

}  // namespace SaveLink
