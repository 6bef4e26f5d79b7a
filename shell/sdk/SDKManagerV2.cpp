/*
 * Starts the adapters placed in the scene and directs ad requests to one network. ApplySettings
 * must come before InitSdk, because the switches it copies decide which adapters are started. The
 * same switches later choose the network, with Admob ahead of TopOn and TopOn ahead of tapAdn.
 * Rewarded videos first pass the thank-you check, which compares curShowAdCount with its limit and
 * may show the letter in place of an ad.
 */
#include "shell/sdk/SDKManagerV2.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/fcm/Game4399SDK.h"
#include "shell/fcm/HykbSDK.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/AdmobSDK.h"
#include "shell/sdk/AnalyticsSDK.h"
#include "shell/sdk/TapAdn.h"
#include "shell/sdk/ThanksUI.h"
#include "shell/sdk/TopOnSDK.h"
#include "shell/settings/BuildSettings.h"

namespace {

// Switches the adapter's object on and starts it; an adapter the scene left out is skipped.
template <class Adapter, class Start>
void StartAdapter(bool on, Adapter* adapter, Start&& start) {
  if (!on) return;
  if (!adapter) {
    Log::Warning("an SDK switch is on but its adapter is missing");
    return;
  }
  // The object is switched on before the start call, so the adapter is started on an active
  // object.
  adapter->gameObject().SetActive(true);
  start(*adapter);
}

// The titles whose channel hook is handled by their own adapters.
bool OwnsChannelHook(EGameType type) { return type == EGameType::Glimmerfold || type == EGameType::Quillbarrow; }

}  // namespace

void SDKManagerV2::ApplySettings(const BuildSettings& settings) {
  useThanks = settings.useThanks;
  thankShowAdCount = settings.thankShowAdCount;
  // Assigning through the base reference copies all switches in one step and leaves the manager's
  // other members, such as its adapter pointers and count, untouched.
  SDKSwitches& switches = *this;
  switches = settings;
}

void SDKManagerV2::Awake() {
  SetInstance(this);
  Engine::Get().DontDestroyOnLoad(gameObject());
}

const SDKDataV2* SDKManagerV2::SdkData() {
  // Loaded on first use and kept. While the asset can't be loaded, each call tries again and
  // returns null.
  if (!sdkData) sdkData = SDKDataV2::Load(Engine::Get().Assets());
  return sdkData ? &*sdkData : nullptr;
}

void SDKManagerV2::InitSdk() {
  Log::Debug("初始化 sdk manager v2");
  StartAdapter(TopOn, topOnSDK, [](TopOnSDK& sdk) { sdk.InitTopOn(); });
  StartAdapter(Analytics, analyticsSDK, [](AnalyticsSDK& sdk) { sdk.StartAnalytics(); });
  StartAdapter(HYKB, hykbSDK, [](HykbSDK& sdk) { sdk.InitSDK(); });
  StartAdapter(Game4399, game4399SDK, [](Game4399SDK& sdk) {
    Log::Debug("call init 4399  0");
    sdk.InitSDK();
  });
  StartAdapter(TapTap, tapSDK, [](TapSDK& sdk) { sdk.InitTap(); });
  StartAdapter(Admob, admobSDK, [this](AdmobSDK& sdk) { sdk.InitAdmob(AdmobTest); });
  StartAdapter(tapAdn, tapAdnSDK, [](TapAdn& sdk) { sdk.InitId(); });
}

RewardVideoCallBack SDKManagerV2::CountingReward(RewardVideoCallBack callback) {
  // The adapter receives one callback that grants the reward first and then calls
  // AddRewardVideoCount, even if the caller's callback is empty. It captures this, so the manager
  // must still exist when the video ends.
  return [this, callback = std::move(callback)] {
    if (callback) callback();
    AddRewardVideoCount();
  };
}

void SDKManagerV2::ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks) {
  Log::Debug(fmt::format("curShowAdCount : {0}  thankShowAdCount : {1}", curShowAdCount, thankShowAdCount));
  // With a limit of 3, a count of 2 still goes to a network, while 3 resets the count to 0 and
  // opens the letter. The letter gets the callback without the CountingReward wrapper. A caller
  // passing notUseThanks skips this branch and leaves the count as it is.
  if (!notUseThanks && useThanks && curShowAdCount >= thankShowAdCount) {
    curShowAdCount = 0;
    Log::Debug(fmt::format("reset curShowAdCount : {0}  thankShowAdCount : {1}", curShowAdCount, thankShowAdCount));
    if (ThanksUI* thanks = ShellUiHost::Get().thanksUI()) thanks->Show(std::move(callback));
    else Log::Warning("the thank-you letter is missing; no reward granted");
    return;
  }
  // The first switch that is on decides alone. If its adapter is null the request ends there and
  // does not move on to the next network.
  if (Admob) {
    if (admobSDK) admobSDK->ShowRewardVideo(CountingReward(std::move(callback)));
  } else if (TopOn) {
    if (topOnSDK) topOnSDK->ShowRewardVideo(CountingReward(std::move(callback)));
  } else if (tapAdn) {
    if (tapAdnSDK) tapAdnSDK->ShowRewardVideoAd(CountingReward(std::move(callback)));
  }
}

void SDKManagerV2::LoadRewardVideo() {
  if (Admob) {
    // A video that is already loaded is kept and not requested again.
    if (admobSDK && !admobSDK->IsRewardVideoReady()) admobSDK->LoadRewardVideo();
    return;
  }
  // TopOn gets no load request from here, and returning keeps tapAdn from loading while TopOn is
  // the chosen network.
  if (TopOn) return;
  if (tapAdn && tapAdnSDK) tapAdnSDK->LoadRewardVideo();
}

void SDKManagerV2::LoadInterAd() {
  Log::Debug("load inter ad");
  if (Admob) {
    if (admobSDK) admobSDK->LoadInterAd();
    return;
  }
  if (TopOn) return;
  if (tapAdn && tapAdnSDK) tapAdnSDK->LoadInterstitialAd();
}

void SDKManagerV2::ShowInterAd() {
  // Interstitials are shown through AdMob alone; with its switch off the call does nothing.
  if (Admob && admobSDK) admobSDK->ShowInterAd();
}

void SDKManagerV2::SetParent(GameObject& obj) {
  // The manager lives in the persistent scene; a child must live there too.
  if (&obj.scene() != &gameObject().scene()) Engine::Get().DontDestroyOnLoad(obj);
  obj.transform().SetParent(&transform());
}

void SDKManagerV2::CallKBFcm() {
  // For the two titles named in OwnsChannelHook the call ends here; for the rest it is passed on
  // to Main.
  if (!OwnsChannelHook(Main::Instance().gameType)) Main::Instance().CallKBFcm();
}
