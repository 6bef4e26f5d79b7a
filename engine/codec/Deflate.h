#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Raw deflate (RFC 1951, no zlib or gzip header), the smallest wrapping for text that travels
/// inside a web address. The desktop uses zlib.
std::string Deflate(std::string_view bytes);
/// None when `compressed` is not raw deflate or inflates to more than `maxBytes`.
std::optional<std::string> Inflate(std::string_view compressed, size_t maxBytes);
