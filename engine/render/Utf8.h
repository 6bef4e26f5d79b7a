#pragma once
#include <string>
#include <string_view>

/// UTF-8 to code points; malformed bytes become U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
