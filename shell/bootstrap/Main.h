#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "shell/bootstrap/ZozavEridData.h"

struct BuildSettings;

/// The app-level object of the shell: which title and channel this build is, the anonymous
/// user time id, frame rate and screen sleep, the network check before the SDKs start, the
/// catalogue of the studio's other titles and their store pages. Created in the first scene,
/// kept across scene loads. Main thread only.
class Main : public Singleton<Main> {
 public:
  static constexpr std::string_view userTimeIdKey = "userTimeId";
  static constexpr std::string_view curGameNameKey = "CurGameName";
  static constexpr int m_targetFrameRate = 30;

  bool isDebug = false;
  std::string identifier;  ///< Android application id; the bridge class is identifier + ".App"
  std::string showVersion;
  std::string startShowVersion;  ///< showVersion before the channel suffix
  int curVersion = 0;
  std::string utid;
  EGameType gameType = EGameType::None;
  EChannelType channelType = EChannelType::None;
  std::vector<ZozavEridData> zozavEridDataList;
  std::optional<ZozavEridData> curGameData;
  std::vector<EGameType> adGameList;

  /// Copies the build's title, channel, identifier, versions and debug switch; call before the
  /// object wakes.
  void ApplySettings(const BuildSettings& settings);

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  /// Detects the channel into channelType and returns the raw channel text (empty off Android).
  std::string GetChannel();
  void InitUtid();
  /// Always makes a new user time id and stores it (account switch).
  void ResetUtid();
  /// Rebuilds the catalogue from the shipped data; the App Store entry only on App Store builds.
  void InitKVGameData();
  ZozavEridData CreateZozavEridData(const std::string& name, const std::string& introduce, const std::string& nameEn,
                                    const std::string& introduceEn, const std::string& appleId,
                                    const std::string& androidUrl, const std::string& tapUrl,
                                    const std::string& coolUrl, const std::string& kbUrl, const std::string& url4399,
                                    const std::string& iconName, EGameType type, const std::string& packageName);
  /// The first entry of that title, or none.
  const ZozavEridData* GetZozavEridData(EGameType type) const;
  const ZozavEridData* GetCurZozavEridData();
  /// A random entry of another title than this one; none when the catalogue has no such entry.
  const ZozavEridData* GetRandomZozavEridData() const;
  /// The entry of a random member of adGameList; none when the list is empty or the drawn
  /// title has no entry.
  const ZozavEridData* GetRandomAdGameData() const;
  void OpenGameOnMarket(const ZozavEridData* data, bool isKB);
  void OpenCurGameOnMarket(bool isKB);
  void AndroidNativeShare(const std::string& shareText);
  bool CheckInstall(const std::string& packageName) const;
  void OpenPrivacy();
  void OpenUserAgreement();
  void OpenAgeTip();
  /// The channel's age-verification hook; this build has nothing to call.
  void CallKBFcm() {}

  /// The Android bridge class of this app.
  std::string BridgeClass() const { return identifier + ".App"; }

 private:
  std::string NewUtid();
  /// The box that ends an offline start; its button quits.
  void ShowOfflineBox();
};
