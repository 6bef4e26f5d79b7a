/*
 * Picks the history points a store should drop, and turns a store's values into bytes and back.
 * PointsBeyond only names ids; the caller erases the points. PackValues writes through the Put
 * helpers and UnpackValues reads the same layout through BlobReader, so a change to one side needs
 * its match on the other.
 */
#include "engine/prefs/PrefsHistory.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace {

// The blob: per value a kind letter, the key and the value; lengths as base-128 varints,
// numbers as 4 little-endian bytes (a float by its bits, so every value comes back exact).
void PutLength(std::string& out, size_t length) {
  // Seven bits per byte, lowest first, the high bit meaning that more follow: 300 becomes 0xAC
  // 0x02.
  while (length >= 0x80) {
    out += static_cast<char>(0x80 | (length & 0x7f));
    length >>= 7;
  }
  out += static_cast<char>(length);
}

void PutWord(std::string& out, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(word >> shift & 0xff);
}

void PutText(std::string& out, std::string_view text) {
  PutLength(out, text.size());
  out += text;
}

class BlobReader {
 public:
  explicit BlobReader(std::string_view blob) : rest(blob) {}
  bool AtEnd() const { return rest.empty(); }

  bool Byte(char& byte) {
    if (rest.empty()) return false;
    byte = rest.front();
    rest.remove_prefix(1);
    return true;
  }
  bool Length(size_t& length) {
    length = 0;
    // Five bytes at most; a fifth that still has its high bit set fails the read.
    for (int shift = 0; shift < 35; shift += 7) {
      char byte = 0;
      if (!Byte(byte)) return false;
      length |= static_cast<size_t>(static_cast<unsigned char>(byte) & 0x7f) << shift;
      if (!(static_cast<unsigned char>(byte) & 0x80)) return true;
    }
    return false;
  }
  bool Word(uint32_t& word) {
    if (rest.size() < 4) return false;
    word = 0;
    // Through unsigned char first: a negative char would sign-extend and set the higher bits of
    // the word.
    for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
    rest.remove_prefix(4);
    return true;
  }
  bool Text(std::string& text) {
    size_t length = 0;
    // Checked here because substr would quietly shorten a length that runs past the end.
    if (!Length(length) || length > rest.size()) return false;
    text.assign(rest.substr(0, length));
    rest.remove_prefix(length);
    return true;
  }

 private:
  // A view, so the blob must outlive the reader.
  std::string_view rest;
};

}  // namespace

std::vector<int64_t> PointsBeyond(const std::vector<HistoryPointSize>& points, const HistoryBounds& bounds) {
  std::vector<HistoryPointSize> kept = points;
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::unordered_set<int64_t> beyond;
  if (kept.empty()) return {};
  // The latest time, not that of the highest id, since the device clock may have been set back.
  const int64_t newestAt = std::max_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
                             return a.atMs < b.atMs;
                           })->atMs;
  size_t stepsLeft = bounds.steps;
  // From the newest id down: with 50 steps allowed and 52 present, the two lowest step ids go.
  // Hourly points do not use up the count.
  for (auto point = kept.rbegin(); point != kept.rend(); ++point) {
    if (point->kind == HistoryKind::Step) {
      if (stepsLeft == 0) beyond.insert(point->id);
      else --stepsLeft;
    } else if (point->atMs < newestAt - bounds.hourlyKeepMs) {
      beyond.insert(point->id);
    }
  }
  size_t bytes = 0;
  for (const HistoryPointSize& point : kept) {
    if (!beyond.contains(point.id)) bytes += point.bytes;
  }
  // Over the size: the oldest hourly points go first, then the oldest steps.
  for (HistoryKind kind : {HistoryKind::Hourly, HistoryKind::Step}) {
    for (size_t i = 0; i < kept.size() && bytes > bounds.maxBytes; ++i) {
      const HistoryPointSize& point = kept[i];
      const bool newest = i + 1 == kept.size();
      // With a limit of 100, an older step of 50 and a newest hourly point of 120 make 170; the
      // newest is too large to be spared, so the hourly pass drops it and the step stays.
      if (point.kind != kind || beyond.contains(point.id) || (newest && point.bytes <= bounds.maxBytes)) continue;
      beyond.insert(point.id);
      bytes -= point.bytes;
    }
  }
  std::vector<int64_t> ids(beyond.begin(), beyond.end());
  // The set has no order, and MemoryPrefsStore runs a binary search on the result.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string PackValues(const PrefsChanges& values) {
  std::string out;
  // Entries follow the map's iteration order, so equal values may give different blobs.
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      out += 'i';
      PutText(out, key);
      PutWord(out, static_cast<uint32_t>(*number));
    } else if (const float* real = std::get_if<float>(&value)) {
      out += 'f';
      PutText(out, key);
      PutWord(out, std::bit_cast<uint32_t>(*real));
    } else {
      out += 's';
      PutText(out, key);
      PutText(out, std::get<std::string>(value));
    }
  }
  return out;
}

bool UnpackValues(std::string_view blob, PrefsChanges& values) {
  // After a false return, `values` holds the entries read before the bad one.
  values.clear();
  BlobReader reader(blob);
  while (!reader.AtEnd()) {
    char kind = 0;
    std::string key;
    if (!reader.Byte(kind) || !reader.Text(key)) return false;
    uint32_t word = 0;
    std::string text;
    switch (kind) {
      case 'i':
        if (!reader.Word(word)) return false;
        values.insert_or_assign(std::move(key), PrefsValue(std::in_place_type<int>, static_cast<int>(word)));
        break;
      case 'f':
        if (!reader.Word(word)) return false;
        values.insert_or_assign(std::move(key), PrefsValue(std::bit_cast<float>(word)));
        break;
      case 's':
        if (!reader.Text(text)) return false;
        values.insert_or_assign(std::move(key), PrefsValue(std::move(text)));
        break;
      default:
        // An unknown kind has no known length, so the rest cannot be read.
        return false;
    }
  }
  return true;
}
