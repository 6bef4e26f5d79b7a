#pragma once
#include <optional>
#include <string>

#include "shell/bootstrap/ShellEnums.h"

class Resources;

/// The build's SDK ids, shipped as "settings/<name>.json" with placeholders; a real build lays
/// its ids over them through "settings/<name>.local.json" or BEAMORA_SDK_<FIELD> variables.
struct SDKDataV2 {
  EGameType gameType = EGameType::None;
  std::string appName;
  int appOri = 0;  ///< screen orientation code
  std::string umAndroidKey, umIOSKey;
  std::string hykbGameId;
  std::string game4399Id;
  std::string tapAppId;
  std::string tapClientId, tapClientToken, tapServerUrl;
  std::string topOnAndroidAppId, topOnAndroidAppKey, topOnAndroidInterPlacementId, topOnAndroidRewardVideoPlacementId;
  std::string topOnIOSAppId, topOnIOSAppKey, topOnIOSInterPlacementId, topOnIOSRewardVideoPlacementId;
  std::string admobAndroidAppID, admobAndroidBannerID, admobAndroidInterstitialID, admobAndroidRewardVideoID,
      admobAndroidNatieID;
  std::string admobIOSAppID, admobIOSBannerID, admobIOSInterstitialID, admobIOSRewardVideoID, admobIOSNatieID;
  int tapAdnMediaId = 0;
  std::string tapAdnMediaKey;
  int tapAdnRewardId = 0, tapAdnSplashId = 0, tapAdnInterId = 0;

  /// The asset "SDKDataV2" (or the earlier "SDKData"); none, with a warning, when it is missing.
  /// Fields absent from the asset keep their defaults.
  static std::optional<SDKDataV2> Load(const Resources& assets, const std::string& name = "SDKDataV2");
};

/// The earlier id asset read by the earlier SDK manager; the same fields.
using SDKData = SDKDataV2;
