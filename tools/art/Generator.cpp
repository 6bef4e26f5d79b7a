/*
 * Turns a list of sprite definitions into files on disk. WriteSprites renders and saves the
 * pictures in list order, then writes the text from ManifestJson, and last compares the folder
 * with the list. A picture that fails ends the run before the manifest is written, and the
 * pictures saved before it stay on disk.
 */
#include "tools/art/Generator.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/art/Png.h"

namespace Art {

namespace {

// PNG files under the sprite folder that the set no longer makes: reported so they get removed.
void WarnAboutStrayFiles(const std::vector<SpriteDef>& sprites, const std::filesystem::path& assetsDir) {
  std::set<std::filesystem::path> made;
  // Both sides of the comparison are normalised, so a different spelling of the same path cannot
  // make a file look stray.
  for (const SpriteDef& sprite : sprites) made.insert((assetsDir / (sprite.path + ".png")).lexically_normal());
  // With an error code a missing folder gives an empty walk instead of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsDir / "Sprites", error)) {
    if (entry.path().extension() == ".png" && !made.count(entry.path().lexically_normal())) {
      Log::Warning("art: " + entry.path().string() + " is not made by the generator any more");
    }
  }
}

}  // namespace

std::string ManifestJson(const std::vector<SpriteDef>& sprites) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SpriteDef& sprite : sprites) {
    nlohmann::ordered_json entry{{"path", sprite.path}, {"width", sprite.width}, {"height", sprite.height}};
    if (!sprite.border.IsZero()) {
      entry["border"] = {{"left", sprite.border.left},
                         {"right", sprite.border.right},
                         {"top", sprite.border.top},
                         {"bottom", sprite.border.bottom}};
    }
    list.push_back(std::move(entry));
  }
  return nlohmann::ordered_json{{"sprites", list}}.dump(2) + "\n";
}

bool WriteSprites(const std::vector<SpriteDef>& sprites, const std::filesystem::path& assetsDir) {
  for (const SpriteDef& sprite : sprites) {
    const std::filesystem::path file = assetsDir / (sprite.path + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // create_directories also returns false for a folder that already exists, so only the error
    // code tells a failure.
    if (error) {
      Log::Error("art: cannot make the folder " + file.parent_path().string() + ": " + error.message());
      return false;
    }
    if (!SavePng(Render(sprite), file, sprite.dither)) return false;
  }
  const std::filesystem::path manifest = assetsDir / "Sprites" / "manifest.json";
  std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
  out << ManifestJson(sprites);
  // Buffered text may fail only on its way to the disk, so it is flushed before the stream is
  // tested.
  if (!out.flush()) {
    Log::Error("art: cannot write " + manifest.string());
    return false;
  }
  WarnAboutStrayFiles(sprites, assetsDir);
  return true;
}

}  // namespace Art
