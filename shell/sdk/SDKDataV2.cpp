/*
 * Turns a settings document into the SDK id record. Load merges the layers into one JSON object,
 * and FromJson copies it field by field into a record that starts with its defaults. Bad values
 * are collected by the reader and logged at the end, so one wrong id doesn't stop the others from
 * loading.
 */
#include "shell/sdk/SDKDataV2.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "shell/settings/LayeredJson.h"

namespace {

using Json = nlohmann::json;

// The member's name is also the JSON key, so renaming a member changes the key that the settings
// files must use. admobAndroidNatieID, for example, is read from a key with exactly that spelling.
#define SDK_FIELD(field) in.Field(#field, data.field)

// A value of another kind, or a number beyond its field, keeps the field's default.
SDKDataV2 FromJson(const Json& doc, const std::string& file) {
  SDKDataV2 data;
  JsonReader::ObjectReader in(doc, file);
  // The type is stored as a name in the file and converted through EnumFromName, so it can't go
  // through SDK_FIELD.
  in.Enum("gameType", data.gameType, EnumFromName<EGameType>);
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
  for (const std::string& problem : in.problems()) Log::Warning("SDK ids: " + problem);
  return data;
}

#undef SDK_FIELD

}  // namespace

std::optional<SDKDataV2> SDKDataV2::Load(const Resources& assets, const std::string& name) {
  Json doc;
  // The default name reads "settings/SDKDataV2"; the ".json" ending is added below just to label
  // the reader's messages.
  if (!LoadLayeredJson(assets.root(), "settings/" + name, "BEAMORA_SDK_", doc)) return std::nullopt;
  return FromJson(doc, "settings/" + name + ".json");
}
