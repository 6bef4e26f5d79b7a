#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpSystem.h"
#include "framework/Singleton.h"
#include "shell/bootstrap/ShellEnums.h"
#include "shell/launcher/HeldSceneLoad.h"

class FullScreenMovie;
class Graphic;
class IntroPlayer;
struct CheckUpdateResultData;

/// The launcher's manager: plays the intro while the game scene loads behind it, keeps the
/// device id in a small file in shared storage, checks the HYKB game version, opens a title in
/// the HYKB app and checks HYKB gift keys. It survives the switch to the game scene.
class HYKBManager : public Singleton<HYKBManager> {
 public:
  /// Event raised on the event bus when the launcher's interface is put away.
  static constexpr std::string_view logicFinishEvent = "HYKB_LogicFinish";

  bool isDebug = false;
  Graphic* bgImage = nullptr;
  GameObject* uiRoot = nullptr;
  EGameType gameType = EGameType::None;
  IntroPlayer* videoPlayer = nullptr;
  FullScreenMovie* moviePlayer = nullptr;  ///< plays videoUrl; none: PlayMovie only logs
  std::string videoUrl;
  std::string mainScene;
  HeldSceneLoader sceneLoader;              ///< set by the scene set-up
  std::unique_ptr<HeldSceneLoad> gameScene;  ///< the background load of mainScene
  std::string checkUpdateUrl;  ///< with its path; from the build settings
  std::string activityKeyUrl;  ///< with its path; from the build settings
  std::string storageRoot;     ///< the external storage root; empty: IdFileStorage's default
  std::string fileDir = "/zozaverid";
  std::string txtDir = "/korvo.txt";
  std::string uniqueId;
  bool isInit = false;
  std::function<void()> useActivityKeySuccessCallBack;
  /// Shows the update prompt inside uiRoot with the service's answer; set by the scene set-up.
  std::function<void(const CheckUpdateResultData&)> showUpdatePrompt;
  HttpRequestOptions requestOptions;

  HYKBManager() = default;
  /// Requests still in flight are cancelled.
  ~HYKBManager() override;

  void Awake() override;
  void Start() override;

  /// The network gate and version check; runs once (again only after an offline attempt).
  void Init();
  /// Lets the loaded game scene become active.
  void LoadMainScene();
  /// Puts the launcher's interface away and raises logicFinishEvent.
  void HideUIRoot();
  void HideHYKBUIRoot();
  std::string GetDeveiceId(bool havePermission);
  /// Local time minus 1970-01-01 08:00:00 in whole seconds (ties to even), as text.
  static std::string GetTimeSpan();
  /// MD5 of the UTF-8 bytes of `input`, 32 lower-case hexadecimal digits.
  static std::string MD5Str(const std::string& input);
  /// The title's id on HYKB, from the build settings; empty for a title without one.
  static std::string GetHYKBGameId(EGameType type);
  void OpenOnHYKBApp(const std::string& gameId);
  /// Checks a HYKB gift key; `successCallBack` runs when the service accepts it.
  void UseActivityKey(const std::string& activityKey, bool havePermission, std::function<void()> successCallBack);
  void PlayMovie();
  /// Works out fileDir and txtDir below the external storage root; false, with a warning and
  /// the paths unchanged, when no root is known.
  bool InitTextFileDir();

 private:
  void PlayVideo(IntroPlayer& player);
  void CheckUpdate();
  void OnUpdateAnswer(const HttpResponse& response);
  void OnActivityKeyAnswer(const HttpResponse& response);
  void InitTxtFile();
  void ReadKorvoTxt();
  void InitKorvoTxt();
  std::string NewMillisecondId();
  void Post(const std::string& url, const FormFields& form, std::function<void(const HttpResponse&)> done);
  static std::string SinceStart();

  std::vector<HttpRequestHandle> inFlight;
};
