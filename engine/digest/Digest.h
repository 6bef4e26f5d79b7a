#pragma once
#include <string>
#include <string_view>

/// Message digests of byte strings, written as lower-case hexadecimal digits. Text is digested
/// as its UTF-8 bytes. A digest that cannot be computed gives the empty string and a log line.
namespace Digest {

/// SHA-1: 40 hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);
/// MD5: 32 hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace Digest
