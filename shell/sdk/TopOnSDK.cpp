/*
 * Copies the Android ids out of the manager's SDK data and passes the placement ids on to the
 * child components. Rewarded-video requests end in a short tip, without a reward.
 */
#include "shell/sdk/TopOnSDK.h"

#include "framework/localization/Localization.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/sdk/TopOnInter.h"
#include "shell/sdk/TopOnRewardVideo.h"

void TopOnSDK::InitTopOn() {
  // Without SDK data nothing is copied, and the placements keep their present ids.
  if (const SDKDataV2* data = SDKManagerV2::Instance().SdkData()) ApplyIds(*data);
}

void TopOnSDK::ApplyIds(const SDKDataV2& data) {
  appId = data.topOnAndroidAppId;
  appKey = data.topOnAndroidAppKey;
  interPlacementId = data.topOnAndroidInterPlacementId;
  rewardVideoPlacementId = data.topOnAndroidRewardVideoPlacementId;
  // Either child component may be unset; the adapter's own copies of the ids are filled
  // regardless.
  if (topOnInter) {
    topOnInter->placementId = interPlacementId;
    topOnInter->scenarioId = "Default";
  }
  if (topOnRewardVideo) {
    topOnRewardVideo->placementId = rewardVideoPlacementId;
    topOnRewardVideo->scenarioId = "Default";
  }
}

void TopOnSDK::ShowRewardVideo(RewardVideoCallBack /*callBack*/) {
  ShellUiHost::Get().ShowFlyTip(LocalText("ad_not_ready"), 2);
}
