/*
 * Turns the catalogue's JSON text into a Catalogue: Load fetches and parses the text, Read walks
 * the top-level sections, and ReadEntry turns one object into a title's data. Each section is
 * optional, and an unknown title costs only its own entry, not the rest of the list. The result is
 * a plain value that keeps no tie to the JSON document.
 */
#include "shell/bootstrap/Catalogue.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::json;

// Titles are matched by member name, so "Beamora" gives EGameType::Beamora, while the number 19 or
// an unlisted name gives nullopt.
std::optional<EGameType> GameTypeOf(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return EnumFromName<EGameType>(value.get<std::string>());
}

// A text of another kind reads as empty.
std::optional<ZozavEridData> ReadEntry(const Json& entry) {
  const Json* gameType = JsonReader::Member(entry, "gameType");
  const auto type = gameType ? GameTypeOf(*gameType) : std::nullopt;
  // The title type is the key by which Main looks entries up, so an entry without one is dropped
  // before its texts are read.
  if (!type) {
    Log::Warning("catalogue entry without a known gameType skipped");
    return std::nullopt;
  }
  ZozavEridData data;
  data.gameType = *type;
  JsonReader::ObjectReader(entry, Catalogue::path)
      .Field("name", data.name)
      .Field("introduce", data.introduce)
      .Field("nameEn", data.nameEn)
      .Field("introduceEn", data.introduceEn)
      .Field("appleId", data.appleId)
      .Field("androidUrl", data.androidUrl)
      .Field("android_TAP_URL", data.android_TAP_URL)
      .Field("android_COOL_URL", data.android_COOL_URL)
      .Field("android_3839_URL", data.android_3839_URL)
      .Field("android_4399_URL", data.android_4399_URL)
      .Field("iconName", data.iconName)
      .Field("packageName", data.packageName);
  return data;
}

Catalogue Read(const Json& doc) {
  Catalogue catalogue;
  if (const auto it = doc.find("titles"); it != doc.end() && it->is_array()) {
    for (const Json& entry : *it) {
      if (auto data = ReadEntry(entry)) catalogue.titles.push_back(std::move(*data));
    }
  }
  // ReadEntry's nullopt is assigned as it is, so an entry with an unknown gameType leaves
  // appleStoreEntry unset.
  if (const auto it = doc.find("appleStoreEntry"); it != doc.end()) catalogue.appleStoreEntry = ReadEntry(*it);
  if (const auto it = doc.find("adGameList"); it != doc.end() && it->is_array()) {
    for (const Json& value : *it) {
      if (const auto type = GameTypeOf(value)) catalogue.adGameList.push_back(*type);
      else Log::Warning("catalogue adGameList holds an unknown title, skipped");
    }
  }
  if (const auto it = doc.find("carousel"); it != doc.end() && it->is_object()) {
    const Json* gameType = JsonReader::Member(*it, "gameType");
    // A missing or unknown gameType becomes None here, without a warning, and the two pictures are
    // still read.
    catalogue.carousel.gameType = (gameType ? GameTypeOf(*gameType) : std::nullopt).value_or(EGameType::None);
    JsonReader::ObjectReader(*it, Catalogue::path, "carousel")
        .Field("gamePicture", catalogue.carousel.gamePicture)
        .Field("qqPicture", catalogue.carousel.qqPicture);
  }
  return catalogue;
}

}  // namespace

Catalogue Catalogue::Load(const Resources& assets) {
  const auto text = assets.LoadText(path);
  if (!text) return {};
  Json doc;
  std::string problem;
  // Valid JSON whose root is not an object, such as a list, is refused too; the warning falls back
  // to the path when there is no problem text.
  if (!JsonReader::Parse(*text, path, doc, problem) || !doc.is_object()) {
    Log::Warning(std::string("catalogue unreadable: ") + (problem.empty() ? path : problem));
    return {};
  }
  return Read(doc);
}
