#pragma once
#include <optional>

#include "framework/Singleton.h"
#include "shell/sdk/RewardVideoCallBack.h"
#include "shell/sdk/SDKDataV2.h"
#include "shell/sdk/SDKSwitches.h"

class AdmobSDK;
class AnalyticsSDK;
class Game4399SDK;
class HykbSDK;
class PrivacyUI;
class TapAdn;
class TapFcm;
class TapSDK;
class TopOnSDK;
struct BuildSettings;

/// Owns the build's outside SDKs: starts the adapters the switches select, in a fixed order,
/// and offers the rewarded video (with the thank-you letter in place of every third ad once two
/// ads have rewarded) and the interstitial. Its adapters sit on child objects, switched on only
/// when started, each behind its switch (SDKSwitches). Survives scene loads.
class SDKManagerV2 : public Singleton<SDKManagerV2>, public SDKSwitches {
 public:
  bool useThanks = true;
  int thankShowAdCount = 2;
  int curShowAdCount = 0;  ///< ad rewards since the last letter; not stored

  // Adapters on child objects, set by the scene.
  TopOnSDK* topOnSDK = nullptr;
  HykbSDK* hykbSDK = nullptr;
  TapSDK* tapSDK = nullptr;
  AdmobSDK* admobSDK = nullptr;
  TapAdn* tapAdnSDK = nullptr;
  TapFcm* tapFcmSDK = nullptr;
  Game4399SDK* game4399SDK = nullptr;
  AnalyticsSDK* analyticsSDK = nullptr;
  PrivacyUI* privacyUI = nullptr;  ///< the consent panel; this manager does not use it

  /// Copies the switches and the letter's settings of the build.
  void ApplySettings(const BuildSettings& settings);

  void Awake() override;

  /// The SDK ids, loaded on first use (and again while missing); none when the asset is missing.
  const SDKDataV2* SdkData();

  void InitSDKManager() { InitSdk(); }
  /// `callback` runs once the reward is granted; `notUseThanks` forbids the letter this time.
  void ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks);
  void AddRewardVideoCount() { ++curShowAdCount; }
  void LoadRewardVideo();
  void LoadInterAd();
  void ShowInterAd();
  /// Makes `obj` a child of the manager's object.
  void SetParent(GameObject& obj);
  void CallKBFcm();

 private:
  void InitSdk();
  /// Grants the reward, then counts the ad.
  RewardVideoCallBack CountingReward(RewardVideoCallBack callback);

  std::optional<SDKDataV2> sdkData;
};
