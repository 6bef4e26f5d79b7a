/*
 * Packs bytes into a zlib stream in a single call and unpacks them chunk by chunk, accepting only
 * one complete stream within the caller's size limit.
 */
#include "engine/codec/Deflate.h"

#include <zlib.h>

#include <array>

namespace {

// The zlib format with the largest window.
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

}  // namespace

std::string Deflate(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  // deflateBound gives the worst-case size for these settings, so one Z_FINISH call has room to
  // end the stream; the string is then cut to the bytes written.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // A finished stream has at least its header and checksum, even for empty input, so an empty
  // result always means failure.
  return result == Z_STREAM_END ? out : std::string();
}

std::optional<std::string> Inflate(std::string_view compressed, size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kWindowBits) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  std::array<char, 16384> chunk{};
  int result = Z_OK;
  // Each pass adds at most 16384 bytes, so the output overshoots the limit by less than one chunk:
  // with maxBytes 20000, a second full pass reaches 32768 and ends the loop.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    // A few bytes may stand for megabytes: stop as soon as the limit is passed.
    if (out.size() > maxBytes) result = Z_BUF_ERROR;
    else if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) result = Z_DATA_ERROR;
  }
  // Whatever follows the end of the stream makes it not one.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}
