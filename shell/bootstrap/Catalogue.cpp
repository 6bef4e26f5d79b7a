#include "shell/bootstrap/Catalogue.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::json;

std::string Text(const Json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<EGameType> GameTypeOf(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return EnumFromName<EGameType>(value.get<std::string>());
}

std::optional<ZozavEridData> ReadEntry(const Json& entry) {
  const auto type = entry.is_object() && entry.contains("gameType") ? GameTypeOf(entry["gameType"]) : std::nullopt;
  if (!type) {
    Log::Warning("catalogue entry without a known gameType skipped");
    return std::nullopt;
  }
  ZozavEridData data;
  data.gameType = *type;
  data.name = Text(entry, "name");
  data.introduce = Text(entry, "introduce");
  data.nameEn = Text(entry, "nameEn");
  data.introduceEn = Text(entry, "introduceEn");
  data.appleId = Text(entry, "appleId");
  data.androidUrl = Text(entry, "androidUrl");
  data.android_TAP_URL = Text(entry, "android_TAP_URL");
  data.android_COOL_URL = Text(entry, "android_COOL_URL");
  data.android_3839_URL = Text(entry, "android_3839_URL");
  data.android_4399_URL = Text(entry, "android_4399_URL");
  data.iconName = Text(entry, "iconName");
  data.packageName = Text(entry, "packageName");
  return data;
}

Catalogue Read(const Json& doc) {
  Catalogue catalogue;
  if (const auto it = doc.find("titles"); it != doc.end() && it->is_array()) {
    for (const Json& entry : *it) {
      if (auto data = ReadEntry(entry)) catalogue.titles.push_back(std::move(*data));
    }
  }
  if (const auto it = doc.find("appleStoreEntry"); it != doc.end()) catalogue.appleStoreEntry = ReadEntry(*it);
  if (const auto it = doc.find("adGameList"); it != doc.end() && it->is_array()) {
    for (const Json& value : *it) {
      if (const auto type = GameTypeOf(value)) catalogue.adGameList.push_back(*type);
      else Log::Warning("catalogue adGameList holds an unknown title, skipped");
    }
  }
  if (const auto it = doc.find("carousel"); it != doc.end() && it->is_object()) {
    catalogue.carousel.gameType = GameTypeOf(it->value("gameType", Json())).value_or(EGameType::None);
    catalogue.carousel.gamePicture = Text(*it, "gamePicture");
    catalogue.carousel.qqPicture = Text(*it, "qqPicture");
  }
  return catalogue;
}

}  // namespace

Catalogue Catalogue::Load(const Resources& assets) {
  const auto text = assets.LoadText(path);
  if (!text) return {};
  const Json doc = Json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning(std::string("catalogue unreadable: ") + path);
    return {};
  }
  return Read(doc);
}
