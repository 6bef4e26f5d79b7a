/*
 * Both public functions pass an OpenSSL algorithm to one shared helper, which hashes the bytes in
 * a single call and writes the result out as text.
 */
#include "engine/digest/Digest.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace Digest {
namespace {

std::string HexDigest(const EVP_MD* type, std::string_view bytes, std::string_view name) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!type || EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr) != 1) {
    Log::Error(std::string("digest ") + std::string(name) + " could not be computed");
    return {};
  }
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits come first: the byte 0x3a gives '3' and then 'a'.
    hex.push_back(digits[digest[i] >> 4]);
    hex.push_back(digits[digest[i] & 0x0f]);
  }
  return hex;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return HexDigest(EVP_sha1(), bytes, "SHA-1"); }

std::string Md5Hex(std::string_view bytes) { return HexDigest(EVP_md5(), bytes, "MD5"); }

}  // namespace Digest
