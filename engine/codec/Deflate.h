#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Deflate in the zlib format (RFC 1950: a two-byte header and an Adler-32 checksum, so damage
/// shows), for text that travels inside a web address. The desktop uses zlib.
std::string Deflate(std::string_view bytes);
/// None when `compressed` is not that, its checksum fails, or it inflates to more than `maxBytes`.
std::optional<std::string> Inflate(std::string_view compressed, size_t maxBytes);
