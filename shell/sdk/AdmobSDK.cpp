/*
 * Holds the AdMob ids and keeps its object alive across scene loads. InitId takes the ids from the
 * SDK data of SDKManagerV2, while a reward request just clears the stored callback.
 */
#include "shell/sdk/AdmobSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/sdk/SDKManagerV2.h"

void AdmobSDK::Awake() { Engine::Get().DontDestroyOnLoad(gameObject()); }

void AdmobSDK::InitId(bool isTest) {
  if (const SDKDataV2* data = SDKManagerV2::Instance().SdkData()) {
    appId = data->admobAndroidAppID;
    bannerId = data->admobAndroidBannerID;
    interstitialId = data->admobAndroidInterstitialID;
    rewardVideoId = data->admobAndroidRewardVideoID;
    nativeId = data->admobAndroidNatieID;
  }
  // The test ids are written last so that they win over the loaded ones, and they apply even
  // without SDK data. appId has no test value and stays as loaded.
  if (!isTest) return;
  bannerId = "ca-app-pub-3940256099942544/6300978111";
  interstitialId = "ca-app-pub-3940256099942544/1033173712";
  rewardVideoId = "ca-app-pub-3940256099942544/5224354917";
  nativeId = "ca-app-pub-3940256099942544/2247696110";
}

void AdmobSDK::ShowRewardVideo(RewardVideoCallBack /*callBack*/) { rewardCallBack = nullptr; }

void AdmobSDK::LoadRewardVideo() { Log::Debug("Requesting Rewarded Ad."); }
