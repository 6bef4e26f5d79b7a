// Digests in the browser come from the js-sha1 and js-md5 libraries the page loads; WebCrypto
// has no MD5 and answers only asynchronously.
#include "engine/digest/Digest.h"

#include "engine/core/Log.h"
#include "engine/web/BrowserCalls.h"

namespace Digest {
namespace {

std::string HexDigest(const char* name, std::string_view bytes) {
  std::string hex = TakeBrowserText(beamora_digest(name, bytes.data(), bytes.size()));
  if (hex.empty()) Log::Error(std::string("digest ") + name + " could not be computed");
  return hex;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return HexDigest("SHA-1", bytes); }

std::string Md5Hex(std::string_view bytes) { return HexDigest("MD5", bytes); }

}  // namespace Digest
