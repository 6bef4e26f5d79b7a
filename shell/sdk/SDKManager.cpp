/*
 * Starts the enabled SDKs behind a consent gate and spreads ad requests over the networks. Start
 * either goes straight to InitSdk or opens the consent panel, whose agree callback leads there.
 * InitSdk creates an adapter for each switch that is on and stores its pointer; an adapter that
 * was not created stays null, which the ad methods check. Each kind of ad has its own list and
 * index, so rewarded videos and interstitials rotate independently.
 */
#include "shell/sdk/SDKManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/fcm/Game4399SDK.h"
#include "shell/fcm/HykbSDK.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/AdmobSDK.h"
#include "shell/sdk/AnalyticsSDK.h"
#include "shell/sdk/ConsentPanel.h"
#include "shell/sdk/TapAdn.h"
#include "shell/sdk/TopOnSDK.h"
#include "framework/localization/Localization.h"

namespace {

// The one title that starts without consent on the HYKB and 4399 channels.
constexpr EGameType kConsentFreeTitle = EGameType::Quillbarrow;

// The adapter gets a child object of its own under the manager, in the manager's scene. Analytics
// and AdMob don't use this and sit on the manager's object itself.
template <class T>
T& CreateAdapter(GameObject& parent, const char* name) {
  GameObject& object = parent.scene().CreateObject(name, &parent.transform());
  return object.AddComponent<T>();
}

}  // namespace

void SDKManager::Awake() {
  SetInstance(this);
  Engine::Get().DontDestroyOnLoad(gameObject());
}

bool SDKManager::SkipsConsent() const {
  const Main& main = Main::Instance();
  const EChannelType channel = main.channelType;
  if (channel == EChannelType::GooglePlay || channel == EChannelType::TapIO) return true;
  if (main.gameType == kConsentFreeTitle && (channel == EChannelType::HYKB || channel == EChannelType::Game4399)) {
    return true;
  }
  // A stored value above 0 means the player agreed on an earlier start. A null panel also skips
  // consent, and Start relies on this when it uses privacyUI without a check of its own.
  return Engine::Get().Prefs().GetInt(std::string(showPrivacyKey), 0) > 0 || !privacyUI;
}

void SDKManager::Start() {
  if (SkipsConsent()) {
    InitSdk();
    return;
  }
  privacyUI->ShowPrivacyUI(
      LocalText("privacy_agree"), LocalText("privacy_refuse"),
      [this] {
        // The answer is stored before the SDKs start, so the next start finds it and skips the
        // panel.
        Engine::Get().Prefs().SetInt(std::string(showPrivacyKey), 1);
        InitSdk();
      },
      [] {
        Platform& platform = Engine::Get().Subsystem<Platform>();
        // On other platforms a refusal does nothing here: no answer is stored and no SDK is
        // started, so the player can still agree.
        if (platform.IsAndroid()) platform.Quit();
      });
}

const SDKData* SDKManager::SdkData() {
  if (!sdkData) sdkData = SDKDataV2::Load(Engine::Get().Assets(), "SDKData");
  // The pointer refers to the manager's own copy, so callers must not keep it beyond the manager's
  // life.
  return sdkData ? &*sdkData : nullptr;
}

void SDKManager::InitSdk() {
  if (started) return;
  // Set before the ids are checked, so if they are missing, later calls return at once and do not
  // try again.
  started = true;
  const SDKData* data = SdkData();
  if (!data) {
    Log::Warning("the SDK ids are missing; no SDK started");
    return;
  }
  GameObject& self = gameObject();
  if (TopOn) (topOnSDK = &CreateAdapter<TopOnSDK>(self, "TopOnSDK"))->ApplyIds(*data);
  if (Analytics) {
    analyticsSDK = &self.AddComponent<AnalyticsSDK>();
    analyticsSDK->StartAnalytics(data->umAndroidKey, std::string(ToName(Main::Instance().channelType)));
  }
  if (HYKB) (hykbSDK = &CreateAdapter<HykbSDK>(self, "HykbSDK"))->InitSDK();
  if (Game4399) (game4399SDK = &CreateAdapter<Game4399SDK>(self, "Game4399SDK"))->ApplyIds(*data);
  if (TapTap) {
    tapSDK = &CreateAdapter<TapSDK>(self, "TapSDK");
    // The ids are applied before the login check, which comes last for this adapter.
    tapSDK->ApplyIds(*data);
    tapSDK->CheckLogin();
  }
  if (Admob) (admobSDK = &self.AddComponent<AdmobSDK>())->InitAdmob(AdmobTest);
  if (tapAdn) (tapAdnSDK = &CreateAdapter<TapAdn>(self, "TapAdn"))->ApplyIds(*data);
}

std::optional<EADType> SDKManager::NextOf(const std::vector<EADType>& types, int& index) {
  if (types.empty()) return std::nullopt;
  // The index is brought back into range before use, which also covers a list that was shortened
  // or a negative start value. With 2 networks, calls from index 0 return entry 0, then entry 1,
  // leaving 2; the next call resets it to 0 and returns entry 0 again.
  if (index >= static_cast<int>(types.size()) || index < 0) index = 0;
  return types[static_cast<size_t>(index++)];
}

void SDKManager::ShowRewardVideo(RewardVideoCallBack callback) {
  // The turn is used up here, before the adapter is looked at, so the next request goes to the
  // following network.
  const auto type = NextOf(rewardVideoAdTypes, rewardVideoIndex);
  if (!type) return;
  switch (*type) {
    case EADType::Admob:
      if (admobSDK) admobSDK->ShowRewardVideo(std::move(callback));
      return;
    case EADType::TopOn:
      if (topOnSDK) topOnSDK->ShowRewardVideo(std::move(callback));
      return;
    case EADType::TapAdn:
      if (tapAdnSDK) tapAdnSDK->ShowRewardVideoAd(std::move(callback));
      return;
  }
}

void SDKManager::ShowInterAd() {
  const auto type = NextOf(interAdTypes, interAdIndex);
  if (!type) return;
  switch (*type) {
    case EADType::Admob:
      if (admobSDK) admobSDK->ShowInterAd();
      return;
    case EADType::TopOn:
      if (topOnSDK) topOnSDK->ShowInter();
      return;
    case EADType::TapAdn:
      if (tapAdnSDK) tapAdnSDK->PlayInterstitialAd();
      return;
  }
}
