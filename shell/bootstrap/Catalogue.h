#pragma once
#include <optional>
#include <vector>

#include "shell/bootstrap/ZozavEridData.h"

class Resources;

/// The studio's other titles as shipped in "Catalogue/Catalogue.json": one entry per title,
/// the extra entry listed only on App Store builds, and the titles promotion cards may pick.
struct Catalogue {
  std::vector<ZozavEridData> titles;
  std::optional<ZozavEridData> appleStoreEntry;
  std::vector<EGameType> adGameList;

  static constexpr const char* path = "Catalogue/Catalogue.json";

  /// Reads the catalogue; entries with an unknown title type are skipped with a warning. A
  /// missing or unreadable file gives an empty catalogue and a warning.
  static Catalogue Load(const Resources& assets);
};
