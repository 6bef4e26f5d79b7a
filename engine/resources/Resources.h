#pragma once
#include <filesystem>
#include <optional>
#include <string>

/// Loads assets by path below the asset folder ("data/LevelDB.json"). A missing asset gives
/// none and one log line.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  /// The folder shipped with the build, or $BEAMORA_ASSETS when set.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& root() const { return rootDir; }
  std::filesystem::path PathOf(const std::string& relative) const { return rootDir / relative; }
  bool Exists(const std::string& relative) const;
  std::optional<std::string> LoadText(const std::string& relative) const;

 private:
  std::filesystem::path rootDir;
};
