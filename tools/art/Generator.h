#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/SpriteDef.h"

namespace Art {

/// The manifest of a sprite set as JSON text: for every sprite its resource path, pixel size
/// and, for nine-slice pictures, the border in pixels.
std::string ManifestJson(const std::vector<SpriteDef>& sprites);

/// Renders every sprite into `assetsDir`/<path>.png and writes `assetsDir`/Sprites/manifest.json.
/// Returns false, with a log line, when a file cannot be written.
bool WriteSprites(const std::vector<SpriteDef>& sprites, const std::filesystem::path& assetsDir);

}  // namespace Art
