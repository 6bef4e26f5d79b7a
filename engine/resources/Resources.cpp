/*
 * Builds paths below one root folder and reads files there whole, with absence reported as a plain
 * result instead of an exception.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

#ifndef BEAMORA_ASSET_DIR
#define BEAMORA_ASSET_DIR "assets"
#endif

Resources::Resources(std::filesystem::path root) : rootDir(std::move(root)) {}

std::filesystem::path Resources::DefaultRoot() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("BEAMORA_ASSETS"); env && *env) return env;
  return BEAMORA_ASSET_DIR;
}

bool Resources::Exists(const std::string& relative) const {
  // With an error code passed in, a failed lookup gives false and does not throw.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(relative), ec);
}

std::optional<std::string> Resources::LoadText(const std::string& relative) const {
  std::ifstream in(PathOf(relative), std::ios::binary);
  if (!in) {
    Log::Warning("resource not found: " + relative);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
