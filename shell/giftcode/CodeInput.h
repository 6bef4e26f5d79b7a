#pragma once
#include <cstddef>
#include <string>
#include <string_view>

/// How a code typed by the player is read before it is sent.
namespace CodeInput {

/// The text without white space at either end: ASCII blanks, tabs and line ends, and the
/// Unicode spaces a phone keyboard can produce (no-break and ideographic spaces included).
std::string Trim(std::string_view text);
/// Length in characters (UTF-16 units, the way the input field counts).
size_t Length(std::string_view text);
/// Whether a trimmed gift code may be sent: 10 to 15 characters.
bool IsSendable(std::string_view trimmed);

}  // namespace CodeInput
