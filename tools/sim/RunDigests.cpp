/*
 * Hashes the table files and the running program into hex strings; for the tables it runs the
 * game's own loader with a recording reader, so the loader decides which files count and in what
 * order.
 */
#include "tools/sim/RunDigests.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"

std::string TablesDigest(const Resources& assets) {
  std::string read;
  GameTables scratch;
  ReadGameTables(
      [&assets, &read](const std::string& path) {
        std::optional<std::string> text = assets.LoadText(path);
        // The zero bytes mark where each name and content ends, so text moved across a boundary
        // changes the digest. A file that does not load counts as empty.
        read += path + '\0' + text.value_or("") + '\0';
        return text;
      },
      scratch);
  return Digest::Sha1Hex(read);
}

std::string ExecutableDigest() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof()) {
    Log::Error("cannot read the executable for its digest");
    return {};
  }
  return Digest::Sha1Hex(bytes);
}
