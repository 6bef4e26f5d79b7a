/*
 * Converts bytes to base64 text and back in either form. Both directions take their alphabet from
 * AlphabetOf, so a text must be read with the form it was written in.
 */
#include "game/core/save/Base64.h"

#include <cstdint>

namespace {

constexpr std::string_view kPadded = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string_view AlphabetOf(Base64Form form) { return form == Base64Form::Url ? kUrl : kPadded; }

}  // namespace

std::string Base64(std::string_view bytes, Base64Form form) {
  const std::string_view alphabet = AlphabetOf(form);
  const bool pad = form == Base64Form::Padded;
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The unsigned char cast keeps bytes from 0x80 up from being sign-extended over the rest of
    // the chunk.
    uint32_t chunk = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[chunk >> 18 & 63];
    out += alphabet[chunk >> 12 & 63];
    // A last group of one byte gives two digits and one of two bytes gives three: "M" becomes
    // "TQ==" padded and "TQ" for the web address.
    if (i + 1 < bytes.size()) out += alphabet[chunk >> 6 & 63];
    else if (pad) out += '=';
    if (i + 2 < bytes.size()) out += alphabet[chunk & 63];
    else if (pad) out += '=';
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text, Base64Form form) {
  const std::string_view alphabet = AlphabetOf(form);
  size_t digits = text.size();
  if (form == Base64Form::Padded) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two '=', and only at the very end.
    if (digits > 0 && text[digits - 1] == '=') --digits;
    if (digits > 0 && text[digits - 1] == '=' && digits + 1 == text.size()) --digits;
    if (text.size() - digits > 0 && digits % 4 < 2) return std::nullopt;
  } else if (digits % 4 == 1) {
    // One digit left over carries six bits, too few for a byte.
    return std::nullopt;
  }
  std::string out;
  out.reserve(digits / 4 * 3 + 2);
  uint32_t chunk = 0;
  int bits = 0;
  for (size_t i = 0; i < digits; ++i) {
    const size_t digit = alphabet.find(text[i]);
    // This also refuses a '=' left anywhere before the stripped end.
    if (digit == std::string_view::npos) return std::nullopt;
    chunk = chunk << 6 | static_cast<uint32_t>(digit);
    bits += 6;
    // A byte leaves as soon as eight bits are there. "TQ" brings 12 bits: eight make "M" and the
    // last four are dropped.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(chunk >> bits & 0xFF);
    }
  }
  return out;
}
