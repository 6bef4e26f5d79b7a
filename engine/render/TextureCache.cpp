/*
 * Hands out numbers for picture paths and answers for size, options, pixels and revision by those
 * numbers. Id appends an entry when it first sees a path, and a file's size is read from its
 * header only when Info first asks for it. Pictures made in code go into the same entries with
 * their size already known. A grey copy is an entry of its own that forwards Info, Generated and
 * Revision to its coloured source.
 */
#include "engine/render/TextureCache.h"

#include <array>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its integers with the high byte first: the bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Width and height from the IHDR chunk, which a PNG file must start with.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  // Covers the 8 signature bytes, the chunk's length and type (4 each), then width and height (4
  // each).
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  if (!std::equal(kPngSignature.begin(), kPngSignature.end(), head.begin())) return false;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  const uint32_t w = BigEndian32(&head[16]), h = BigEndian32(&head[20]);
  // Sides from 1 to 32768 pass, so the casts to int below cannot overflow.
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// PathOf returns a reference, so its answer for an unknown id needs a string that outlives the
// call.
const std::string kNoPath;

}  // namespace

TextureId TextureCache::Id(const std::string& path) {
  if (auto it = ids.find(path); it != ids.end()) return it->second;
  entries.push_back(Entry{path, {}, false, nullptr, 0});
  // Taken after the push, so the first path gets id 1 and sits at index 0; id 0 is left to mean no
  // picture.
  const auto id = static_cast<TextureId>(entries.size());
  ids.emplace(path, id);
  return id;
}

TextureCache::Entry* TextureCache::Find(TextureId id) {
  return id >= 1 && id <= entries.size() ? &entries[id - 1] : nullptr;
}

const TextureCache::Entry* TextureCache::Find(TextureId id) const {
  return id >= 1 && id <= entries.size() ? &entries[id - 1] : nullptr;
}

const SpriteInfo& TextureCache::Info(TextureId id) {
  static const SpriteInfo white{1, 1, {}, true};
  Entry* entry = Find(id);
  if (!entry) return white;
  if (entry->greyOf) return Info(entry->greyOf);
  if (!entry->infoLoaded) LoadInfo(*entry);
  return entry->info;
}

void TextureCache::LoadInfo(Entry& entry) const {
  // Set before the lookup, so a missing file is searched for and logged once, not on every Info
  // call.
  entry.infoLoaded = true;
  if (entry.generated) {
    entry.info.width = entry.generated->width;
    entry.info.height = entry.generated->height;
    entry.info.found = true;
    return;
  }
  int width = 0, height = 0;
  const std::filesystem::path file = Engine::Get().Assets().PathOf(entry.path + ".png");
  if (!entry.path.empty() && ReadPngSize(file, width, height)) {
    // Only the size and the found flag are written; options given through SetOptions before the
    // first Info call stay.
    entry.info.width = width;
    entry.info.height = height;
    entry.info.found = true;
    return;
  }
  Log::Warning("sprite not found: " + entry.path + " (drawn as a placeholder)");
  entry.info.width = entry.info.height = kPlaceholderSize;
  entry.info.found = false;
}

bool TextureCache::RegisterGenerated(const std::string& path, int width, int height, std::vector<uint8_t> rgba,
                                     SpriteOptions options) {
  // The sides are widened before multiplying, so the product is not computed in int. A 2 × 3
  // picture needs 24 bytes.
  if (path.empty() || width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Error("generated picture '" + path + "' refused: its pixels do not match " + std::to_string(width) +
               " x " + std::to_string(height));
    return false;
  }
  Entry& entry = entries[Id(path) - 1];
  entry.generated = std::make_unique<GeneratedPicture>(GeneratedPicture{width, height, std::move(rgba)});
  entry.info = SpriteInfo{width, height, options, true};
  entry.infoLoaded = true;
  // The id stays the same when a picture is replaced, so the revision is what tells users of the
  // old pixels.
  ++entry.revision;
  return true;
}

void TextureCache::SetOptions(const std::string& path, SpriteOptions options) {
  Entry& entry = entries[Id(path) - 1];
  entry.info.options = options;
  ++entry.revision;
}

TextureId TextureCache::GreyId(TextureId id) {
  const Entry* source = Find(id);
  if (!source) return id;
  if (source->greyOf) return id;
  if (auto it = greyIds.find(id); it != greyIds.end()) return it->second;
  // The copy is not entered in ids, so looking up the path still gives the coloured picture.
  entries.push_back(Entry{source->path, {}, false, nullptr, 0, id});
  const auto grey = static_cast<TextureId>(entries.size());
  greyIds.emplace(id, grey);
  return grey;
}

TextureId TextureCache::GreySource(TextureId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->greyOf : 0;
}

const std::string& TextureCache::PathOf(TextureId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->path : kNoPath;
}

// The pointer belongs to the entry and ends when RegisterGenerated replaces the picture.
const GeneratedPicture* TextureCache::Generated(TextureId id) const {
  const Entry* entry = Find(id);
  if (entry && entry->greyOf) return Generated(entry->greyOf);
  return entry ? entry->generated.get() : nullptr;
}

std::filesystem::path TextureCache::FileOf(TextureId id) const {
  return Engine::Get().Assets().PathOf(PathOf(id) + ".png");
}

unsigned TextureCache::Revision(TextureId id) const {
  const Entry* entry = Find(id);
  if (entry && entry->greyOf) return Revision(entry->greyOf);
  return entry ? entry->revision : 0;
}
