/*
 * Builds carousel entries, with the default list drawn from the catalogue and the build settings.
 */
#include "shell/promo/AdsPanelData.h"

#include "engine/core/Engine.h"
#include "shell/bootstrap/Catalogue.h"
#include "shell/settings/BuildSettings.h"

AdsPanelData AdsPanelData::Make(ETipType type, const std::string& appID, const std::string& url,
                                const std::string& picture) {
  return AdsPanelData{type, appID, url, "UI/Art/AdsImage/" + picture, EGameType::None};
}

std::vector<AdsPanelData> DefaultAdsPanelData() {
  const Catalogue catalogue = Catalogue::Load(Engine::Get().Assets());
  std::vector<AdsPanelData> entries;
  for (const ZozavEridData& title : catalogue.titles) {
    // The first title of the promoted type is used and the loop then ends, so a duplicate in the
    // catalogue adds no second entry.
    if (title.gameType != catalogue.carousel.gameType) continue;
    entries.push_back(AdsPanelData::Make(ETipType::OPEN_URL, title.packageName, title.android_TAP_URL,
                                         catalogue.carousel.gamePicture));
    break;
  }
  // The group entry has an empty appID because the carousel opens it by url.
  entries.push_back(
      AdsPanelData::Make(ETipType::QUN, "", BuildSettings::Current().qqGroupUrl, catalogue.carousel.qqPicture));
  return entries;
}
