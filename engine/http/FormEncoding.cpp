/*
 * Builds form bodies byte by byte, with no regard to the text's character encoding.
 */
#include "engine/http/FormEncoding.h"

namespace FormEncoding {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

std::string Encode(std::string_view text) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, a byte above 0x7f would be negative and index outside `digits`.
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      encoded.push_back(ch);
    } else if (c == ' ') {
      encoded.push_back('+');
    } else {
      encoded.push_back('%');
      // For example '&' is 0x26 and becomes "%26".
      encoded.push_back(digits[c >> 4]);
      encoded.push_back(digits[c & 0x0f]);
    }
  }
  return encoded;
}

std::string EncodeFields(const FormFields& fields) {
  std::string body;
  for (const FormField& field : fields) {
    // After the first field the body holds at least "=", so even an empty name and value get their
    // separator.
    if (!body.empty()) body.push_back('&');
    body += Encode(field.name);
    body.push_back('=');
    body += Encode(field.value);
  }
  return body;
}

}  // namespace FormEncoding
