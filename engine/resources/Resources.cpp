/*
 * Finds the asset folder and reads files below it. DefaultRoot tries the environment, then a
 * folder placed relative to the running executable, then the path compiled in; Exists and LoadText
 * join the paths they are given to the root chosen at construction.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

#ifndef BEAMORA_ASSET_DIR
#define BEAMORA_ASSET_DIR "assets"
#endif
// Where an installed game keeps its assets, from the folder of its executable.
#ifndef BEAMORA_INSTALLED_ASSET_DIR
#define BEAMORA_INSTALLED_ASSET_DIR "../share/beamora"
#endif

Resources::Resources(std::filesystem::path root) : rootDir(std::move(root)) {}

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("BEAMORA_ASSETS"); env && *env) return env;
  // The running executable's own file, links resolved; a system without /proc has none.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    if (std::optional<std::filesystem::path> installed = InstalledRoot(executable, BEAMORA_INSTALLED_ASSET_DIR)) {
      return *installed;
    }
  }
  return BEAMORA_ASSET_DIR;
}

std::optional<std::filesystem::path> Resources::InstalledRoot(const std::filesystem::path& executable,
                                                              const std::filesystem::path& relative) {
  // For /opt/game/bin/beamora and ../share/beamora this gives /opt/game/share/beamora; the dots
  // are resolved as text, before the disk is looked at.
  const std::filesystem::path root = (executable.parent_path() / relative).lexically_normal();
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) return std::nullopt;
  return root;
}

bool Resources::Exists(const std::string& relative) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(relative), ec);
}

std::optional<std::string> Resources::LoadText(const std::string& relative) const {
  std::ifstream in(PathOf(relative), std::ios::binary);
  if (!in) {
    Log::Warning("resource not found: " + relative);
    return std::nullopt;
  }
  // An empty file gives an empty text, not none; callers that need content must check for that
  // themselves.
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
