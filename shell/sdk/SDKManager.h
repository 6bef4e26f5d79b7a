#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "shell/sdk/EADType.h"
#include "shell/sdk/RewardVideoCallBack.h"
#include "shell/sdk/SDKDataV2.h"
#include "shell/sdk/SDKSwitches.h"

class AdmobSDK;
class AnalyticsSDK;
class ConsentPanel;
class Game4399SDK;
class HykbSDK;
class TapAdn;
class TapSDK;
class TopOnSDK;

/// The earlier SDK manager, kept for titles that still use it; this game starts SDKManagerV2.
/// It asks for privacy consent on first start before starting its SDKs, creates its adapters
/// at run time, and rotates rewarded videos and interstitials over lists of ad networks.
class SDKManager : public Singleton<SDKManager>, public SDKSwitches {
 public:
  static constexpr std::string_view showPrivacyKey = "showPrivacy";

  std::vector<EADType> rewardVideoAdTypes;
  std::vector<EADType> interAdTypes;
  int rewardVideoIndex = 0;
  int interAdIndex = 0;
  ConsentPanel* privacyUI = nullptr;  ///< none: the SDKs start without asking

  // Adapters, created when the SDKs start.
  TopOnSDK* topOnSDK = nullptr;
  AnalyticsSDK* analyticsSDK = nullptr;
  HykbSDK* hykbSDK = nullptr;
  Game4399SDK* game4399SDK = nullptr;
  TapSDK* tapSDK = nullptr;
  AdmobSDK* admobSDK = nullptr;
  TapAdn* tapAdnSDK = nullptr;

  void Awake() override;
  /// The consent gate, then the SDKs.
  void Start() override;

  /// The ids of the earlier asset "SDKData", loaded on first use (and again while missing).
  const SDKData* SdkData();
  void InitSdk();
  /// The next network of the rotation shows the video; nothing with an empty rotation.
  void ShowRewardVideo(RewardVideoCallBack callback);
  void ShowInterAd();

  /// Whether this start skips the consent panel.
  bool SkipsConsent() const;

 private:
  /// The rotation's entry at `index` (back to the first past the end), then advances it.
  static std::optional<EADType> NextOf(const std::vector<EADType>& types, int& index);

  std::optional<SDKData> sdkData;
  bool started = false;
};
