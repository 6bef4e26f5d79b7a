#pragma once
#include <string>

#include "engine/core/Component.h"
#include "shell/sdk/RewardVideoCallBack.h"

/// Placeholder adapter of the AdMob ad network: nothing loads and nothing shows, so a reward
/// requested here is never granted.
class AdmobSDK : public Component {
 public:
  std::string appId, bannerId, interstitialId, rewardVideoId, nativeId;
  RewardVideoCallBack rewardCallBack;

  void Awake() override;

  void InitAdmob(bool /*isTest*/) {}
  /// Copies the Android ids from the SDK data; in test mode the ad network's public test ids
  /// replace the banner, interstitial, rewarded and native ids.
  void InitId(bool isTest);
  /// Clears the stored callback and shows nothing.
  void ShowRewardVideo(RewardVideoCallBack callBack);
  bool IsRewardVideoReady() const { return false; }
  bool IsInterAdReady() const { return false; }
  void LoadRewardVideo();
  void LoadInterAd() {}
  void ShowInterAd() {}
  void ShowBanner() {}
  void HideBanner() {}
};
