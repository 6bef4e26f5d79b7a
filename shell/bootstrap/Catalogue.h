#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/bootstrap/ZozavEridData.h"

class Resources;

/// What the promotion carousel shows by default: the title it promotes with that title's
/// picture, and the picture of the studio's QQ group.
struct CarouselDefaults {
  EGameType gameType = EGameType::None;
  std::string gamePicture;
  std::string qqPicture;
};

/// The studio's other titles as shipped in "Catalogue/Catalogue.json": one entry per title,
/// the extra entry listed only on App Store builds, the titles promotion cards may pick and the
/// carousel's default pictures.
struct Catalogue {
  std::vector<ZozavEridData> titles;
  std::optional<ZozavEridData> appleStoreEntry;
  std::vector<EGameType> adGameList;
  CarouselDefaults carousel;

  static constexpr const char* path = "Catalogue/Catalogue.json";

  /// Reads the catalogue; entries with an unknown title type are skipped with a warning. A
  /// missing or unreadable file gives an empty catalogue and a warning.
  static Catalogue Load(const Resources& assets);
};
