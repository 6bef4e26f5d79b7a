#include "shell/sdk/SDKDataV2.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/resources/Resources.h"
#include "shell/settings/LayeredJson.h"

namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& doc, const char* key, T& field) {
  const auto it = doc.find(key);
  if (it == doc.end()) return;
  if constexpr (std::is_same_v<T, int>) {
    if (it->is_number_integer()) field = it->get<int>();
  } else {
    if (it->is_string()) field = it->get<std::string>();
  }
}

#define SDK_FIELD(field) Read(doc, #field, data.field)

SDKDataV2 FromJson(const Json& doc) {
  SDKDataV2 data;
  if (const auto it = doc.find("gameType"); it != doc.end() && it->is_string()) {
    data.gameType = EnumFromName<EGameType>(it->get<std::string>()).value_or(EGameType::None);
  }
  SDK_FIELD(appName);
  SDK_FIELD(appOri);
  SDK_FIELD(umAndroidKey);
  SDK_FIELD(umIOSKey);
  SDK_FIELD(hykbGameId);
  SDK_FIELD(game4399Id);
  SDK_FIELD(tapAppId);
  SDK_FIELD(tapClientId);
  SDK_FIELD(tapClientToken);
  SDK_FIELD(tapServerUrl);
  SDK_FIELD(topOnAndroidAppId);
  SDK_FIELD(topOnAndroidAppKey);
  SDK_FIELD(topOnAndroidInterPlacementId);
  SDK_FIELD(topOnAndroidRewardVideoPlacementId);
  SDK_FIELD(topOnIOSAppId);
  SDK_FIELD(topOnIOSAppKey);
  SDK_FIELD(topOnIOSInterPlacementId);
  SDK_FIELD(topOnIOSRewardVideoPlacementId);
  SDK_FIELD(admobAndroidAppID);
  SDK_FIELD(admobAndroidBannerID);
  SDK_FIELD(admobAndroidInterstitialID);
  SDK_FIELD(admobAndroidRewardVideoID);
  SDK_FIELD(admobAndroidNatieID);
  SDK_FIELD(admobIOSAppID);
  SDK_FIELD(admobIOSBannerID);
  SDK_FIELD(admobIOSInterstitialID);
  SDK_FIELD(admobIOSRewardVideoID);
  SDK_FIELD(admobIOSNatieID);
  SDK_FIELD(tapAdnMediaId);
  SDK_FIELD(tapAdnMediaKey);
  SDK_FIELD(tapAdnRewardId);
  SDK_FIELD(tapAdnSplashId);
  SDK_FIELD(tapAdnInterId);
  return data;
}

#undef SDK_FIELD

}  // namespace

std::optional<SDKDataV2> SDKDataV2::Load(const Resources& assets, const std::string& name) {
  Json doc;
  if (!LoadLayeredJson(assets.root(), "settings/" + name, "BEAMORA_SDK_", doc)) return std::nullopt;
  return FromJson(doc);
}
