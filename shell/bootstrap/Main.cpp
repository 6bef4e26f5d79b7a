/*
 * Sets up the app-level state of the shell and answers questions about the studio's titles from
 * it. The build settings have to be applied before Awake, which uses the debug switch, the version
 * text and the identifier behind the bridge class. Awake also settles the channel, which Start
 * relies on when it fills the title list, before the network check decides between the SDKs and
 * the offline box. The lookups hand out pointers into that list, and the store functions choose a
 * page from such an entry by channel.
 */
#include "shell/bootstrap/Main.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "shell/bootstrap/Catalogue.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/settings/BuildSettings.h"
#include "shell/util/LocalTime.h"
#include "framework/localization/Localization.h"

namespace {

// The channel names an Android build may report; "AppleStore" and "None" are not among them.
constexpr std::array kAndroidChannels{EChannelType::GooglePlay, EChannelType::HYKB,     EChannelType::CoolApk,
                                      EChannelType::Game4399,   EChannelType::WDJ,      EChannelType::TapTap,
                                      EChannelType::Game7723,   EChannelType::CCZS,     EChannelType::TapIO,
                                      EChannelType::MoMoYu,     EChannelType::DYOffical};

// Compares the whole text, case included, with the channel's name. Empty or unlisted text gives
// None, whose number 12 then ends up in the version suffix.
EChannelType AndroidChannelFromText(const std::string& text) {
  for (EChannelType channel : kAndroidChannels) {
    if (ToName(channel) == text) return channel;
  }
  return EChannelType::None;
}

Platform& ThePlatform() { return Engine::Get().Subsystem<Platform>(); }

}  // namespace

void Main::ApplySettings(const BuildSettings& settings) {
  isDebug = settings.isDebug;
  identifier = settings.identifier;
  showVersion = settings.showVersion;
  curVersion = settings.curVersion;
  gameType = settings.gameType;
  channelType = settings.channel;
}

void Main::Awake() {
  SetInstance(this);
  Log::SetDebug(isDebug);
  Engine::Get().Subsystem<Screen>().targetFrameRate = m_targetFrameRate;
  // Has to be copied before GetChannel, which appends the channel suffix to showVersion.
  startShowVersion = showVersion;
  GetChannel();
  Engine::Get().DontDestroyOnLoad(gameObject());
}

// The user id and the title list are prepared before the network check, so they are there on an
// offline start too. In that case the SDK manager is not initialised here and the box offers to
// quit.
void Main::Start() {
  Log::Info("main start");
  InitUtid();
  ThePlatform().sleepTimeout = SleepTimeout::NeverSleep;
  InitKVGameData();
  if (ThePlatform().internetReachability() != NetworkReachability::NotReachable) {
    SDKManagerV2::Instance().InitSDKManager();
    return;
  }
  ShowOfflineBox();
}

// Gives screen sleep back to the system, undoing the NeverSleep set in Start.
void Main::OnApplicationQuit() { ThePlatform().sleepTimeout = SleepTimeout::SystemSetting; }

void Main::ShowOfflineBox() {
  ShellUiHost::Get().ShowOneBtnBox(LocalText("network_error_text"), LocalText("network_error_button"),
                                   [] { ThePlatform().Quit(); });
}

// Off Android the channel from the build settings stays and the suffix is the first letter of its
// name, so TapTap adds "_T". On Android the bridge's answer replaces channelType and the suffix is
// its number, so TapTap adds "_6". Every call appends to showVersion again.
std::string Main::GetChannel() {
  AndroidBridge* android = ThePlatform().android();
  if (!android) {
    showVersion += "_" + std::string(ToName(channelType).substr(0, 1));
    return "";
  }
  const std::string channel = android->CallStaticString(BridgeClass(), "GetChannel");
  channelType = AndroidChannelFromText(channel);
  Log::Debug("cur channel " + channel);
  showVersion += "_" + std::to_string(static_cast<int>(channelType));
  return channel;
}

// Joins the local time in milliseconds and a random number without padding or separator:
// 1700000000123 and 42 give "170000000012342". The id is stored at once, replacing the previous
// one, while the return value is the time part alone, which ResetUtid logs.
std::string Main::NewUtid() {
  const int64_t ms = LocalTime::NowMs();
  const int r = Engine::Get().Rng().Range(0, 1000);
  utid = std::to_string(ms) + std::to_string(r);
  Engine::Get().Prefs().SetString(std::string(userTimeIdKey), utid);
  return std::to_string(ms);
}

// Keeps the stored id across runs; an empty result means none was stored yet, so one is made.
void Main::InitUtid() {
  utid = Engine::Get().Prefs().GetString(std::string(userTimeIdKey), "");
  if (utid.empty()) NewUtid();
  Log::Debug("utid : " + utid);
}

void Main::ResetUtid() {
  const std::string ms = NewUtid();
  Log::Debug("当前毫秒时间戳：" + ms);
}

// Clearing first lets this run again without doubling entries, but it invalidates pointers handed
// out by the lookups. The channel must already be settled, as it decides on the App Store entry.
void Main::InitKVGameData() {
  zozavEridDataList.clear();
  Catalogue catalogue = Catalogue::Load(Engine::Get().Assets());
  if (channelType == EChannelType::AppleStore && catalogue.appleStoreEntry) {
    // Goes in last, so GetZozavEridData still finds an earlier entry of the same title first.
    catalogue.titles.push_back(*catalogue.appleStoreEntry);
  }
  for (const ZozavEridData& d : catalogue.titles) {
    zozavEridDataList.push_back(CreateZozavEridData(d.name, d.introduce, d.nameEn, d.introduceEn, d.appleId,
                                                    d.androidUrl, d.android_TAP_URL, d.android_COOL_URL,
                                                    d.android_3839_URL, d.android_4399_URL, d.iconName, d.gameType,
                                                    d.packageName));
  }
  adGameList = std::move(catalogue.adGameList);
}

ZozavEridData Main::CreateZozavEridData(const std::string& name, const std::string& introduce,
                                        const std::string& nameEn, const std::string& introduceEn,
                                        const std::string& appleId, const std::string& androidUrl,
                                        const std::string& tapUrl, const std::string& coolUrl,
                                        const std::string& kbUrl, const std::string& url4399,
                                        const std::string& iconName, EGameType type,
                                        const std::string& packageName) {
  // Filled by position in the order of the struct's fields, where the HYKB page comes before the
  // CoolApk one, the reverse of the parameters. The empty text is imagePath. Swapping two of these
  // strings would still compile.
  ZozavEridData data{type,    name,       introduce, nameEn,  introduceEn, appleId,  androidUrl,
                     tapUrl,  kbUrl,      coolUrl,   url4399, iconName,    "",       packageName};
  // In the editor, the entry of this build's own title also leaves its Chinese name in the
  // preferences.
  if (type == gameType && ThePlatform().isEditor) {
    Log::Debug("设置当前游戏名称，存入本地");
    Engine::Get().Prefs().SetString(std::string(curGameNameKey), name);
  }
  return data;
}

// The pointer refers to an element of zozavEridDataList and holds until the list is rebuilt or
// changed.
const ZozavEridData* Main::GetZozavEridData(EGameType type) const {
  for (const ZozavEridData& data : zozavEridDataList) {
    if (data.gameType == type) return &data;
  }
  return nullptr;
}

// Refreshes curGameData with a copy, or empties it when this title has no entry. The returned
// pointer is to the list element, not to that copy.
const ZozavEridData* Main::GetCurZozavEridData() {
  const ZozavEridData* data = GetZozavEridData(gameType);
  curGameData = data ? std::optional<ZozavEridData>(*data) : std::nullopt;
  return data;
}

// Gathers the candidates before drawing, so one draw is enough and this build's title cannot come
// up.
const ZozavEridData* Main::GetRandomZozavEridData() const {
  std::vector<const ZozavEridData*> others;
  for (const ZozavEridData& data : zozavEridDataList) {
    if (data.gameType != gameType) others.push_back(&data);
  }
  if (others.empty()) return nullptr;
  // The upper bound is exclusive: with three candidates the index is 0, 1 or 2.
  return others[static_cast<size_t>(Engine::Get().Rng().Range(0, static_cast<int>(others.size())))];
}

// Draws a title first and looks it up afterwards, without a second draw if the lookup finds
// nothing. This build's own title is not filtered out here.
const ZozavEridData* Main::GetRandomAdGameData() const {
  if (adGameList.empty()) return nullptr;
  const auto index = static_cast<size_t>(Engine::Get().Rng().Range(0, static_cast<int>(adGameList.size())));
  return GetZozavEridData(adGameList[index]);
}

void Main::OpenGameOnMarket(const ZozavEridData* data, bool isKB) {
  if (!data) {
    Log::Error("data is null");
    return;
  }
  // This flag overrides the channel's own page with the HYKB one, except on Google Play, which
  // keeps its own store page.
  if (isKB) {
    ThePlatform().OpenURL(channelType == EChannelType::GooglePlay ? data->androidUrl : data->android_3839_URL);
    return;
  }
  switch (channelType) {
    case EChannelType::GooglePlay: return ThePlatform().OpenURL(data->androidUrl);
    case EChannelType::HYKB: return ThePlatform().OpenURL(data->android_3839_URL);
    case EChannelType::CoolApk: return ThePlatform().OpenURL(data->android_COOL_URL);
    case EChannelType::Game4399: return ThePlatform().OpenURL(data->android_4399_URL);
    // Channels without a case above, such as WDJ or None, use android_TAP_URL.
    default: return ThePlatform().OpenURL(data->android_TAP_URL);
  }
}

// When this title has no entry the null pointer is passed on, and OpenGameOnMarket logs an error
// and opens nothing.
void Main::OpenCurGameOnMarket(bool isKB) { OpenGameOnMarket(GetCurZozavEridData(), isKB); }

void Main::AndroidNativeShare(const std::string& shareText) {
  if (AndroidBridge* android = ThePlatform().android()) {
    android->CallStatic(BridgeClass(), "Share", shareText);
    return;
  }
  Log::Debug("share needs Android; nothing shared");
}

// Needs an exact package name match. In the editor and off Android the answer is false without a
// search.
bool Main::CheckInstall(const std::string& packageName) const {
  if (ThePlatform().isEditor) return false;
  AndroidBridge* android = ThePlatform().android();
  if (!android) return false;
  bool installed = false;
  for (const std::string& package : android->InstalledPackages()) installed = installed || package == packageName;
  return installed;
}

void Main::OpenPrivacy() {
  const BuildSettings& settings = BuildSettings::Current();
  const bool global = channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
  ThePlatform().OpenURL(global ? settings.privacyGlobalUrl : settings.privacyUrl);
}

void Main::OpenUserAgreement() { ThePlatform().OpenURL(BuildSettings::Current().userAgreementUrl); }

// The pages are keyed by the title's member name, such as "Beamora".
void Main::OpenAgeTip() {
  const auto& pages = BuildSettings::Current().ageTipUrls;
  const auto it = pages.find(std::string(ToName(gameType)));
  if (it == pages.end()) {
    Log::Error("暂未设置适龄提示URL，，请设置");
    ThePlatform().OpenURL("");
    return;
  }
  ThePlatform().OpenURL(it->second);
}
