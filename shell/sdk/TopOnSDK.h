#pragma once
#include <string>

#include "framework/Singleton.h"
#include "shell/sdk/RewardVideoCallBack.h"

class TopOnInter;
class TopOnRewardVideo;
struct SDKDataV2;

/// Placeholder adapter of the TopOn ad network: it keeps its ids, and a rewarded-video request
/// only tells the player that no ad is ready.
class TopOnSDK : public Singleton<TopOnSDK> {
 public:
  std::string appId;
  std::string appKey;
  std::string interPlacementId;
  std::string rewardVideoPlacementId;
  TopOnInter* topOnInter = nullptr;  ///< child components, set by the scene
  TopOnRewardVideo* topOnRewardVideo = nullptr;

  void Awake() override { SetInstance(this); }

  /// Copies the Android ids from the SDK data and hands the placements their ids.
  void InitTopOn();
  void ApplyIds(const SDKDataV2& data);
  /// Shows "广告加载中......" / "Loading ad…" for 2 seconds and drops the callback.
  void ShowRewardVideo(RewardVideoCallBack callBack);
  void LoadRewardVideo() {}
  void LoadInter() {}
  void ShowInter() {}
};
