#pragma once
#include <string>
#include <thread>

#include "framework/Singleton.h"
#include "shell/sdk/RewardVideoCallBack.h"

struct SDKDataV2;

/// Placeholder adapter of TapTap's ad network: it keeps its ids and the reward callback of the
/// last request; nothing is ever shown.
class TapAdn : public Singleton<TapAdn> {
 public:
  std::string clientId;
  int mediaId = 0;
  std::string mediaName;
  std::string mediaKey;
  int rewardId = 0;
  int interId = 0;
  int splashId = 0;
  RewardVideoCallBack rewardCallBack;
  std::thread::id mainThreadId;

  void Awake() override;

  /// Copies the ids from the SDK data.
  void InitId();
  void ApplyIds(const SDKDataV2& data);
  /// The ad loads complete at once: there is no network to wait for.
  void LoadRewardVideo() {}
  void LoadInterstitialAd() {}
  void ShowRewardVideoAd(RewardVideoCallBack callBack) { rewardCallBack = std::move(callBack); }
  void PlayInterstitialAd() {}
  void RequestPermission() {}
  /// Writes the text to the log with the adapter's tag and the local time.
  void ShowText(const std::string& content);
};
