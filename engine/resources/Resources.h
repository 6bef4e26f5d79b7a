#pragma once
#include <filesystem>
#include <optional>
#include <string>

/// Loads assets by path below the asset folder ("data/LevelDB.json"). A missing asset gives
/// none and one log line.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  /// $BEAMORA_ASSETS when set; else the assets of an installed game beside its executable
  /// (InstalledRoot); else the folder of the build the executable was made in.
  static std::filesystem::path DefaultRoot();
  /// The asset folder `relative` (as "../share/beamora") from the folder of `executable`, when
  /// that folder exists: the layout of an installed or unpacked package, wherever it lies.
  static std::optional<std::filesystem::path> InstalledRoot(const std::filesystem::path& executable,
                                                            const std::filesystem::path& relative);

  const std::filesystem::path& root() const { return rootDir; }
  std::filesystem::path PathOf(const std::string& relative) const { return rootDir / relative; }
  bool Exists(const std::string& relative) const;
  std::optional<std::string> LoadText(const std::string& relative) const;

 private:
  std::filesystem::path rootDir;
};
