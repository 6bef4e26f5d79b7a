/*
 * Runs the launcher: it loads the main scene while the intro plays, checks for a newer version and
 * redeems activity keys. Start begins the loading and the intro, and the intro's end lets the
 * scene take over through LoadMainScene. Init leads to the update check, which ends in a prompt or
 * in HideUIRoot. Both service calls go through Post, and the device id sent with a key is kept in
 * a small text file when storage may be used.
 */
#include "shell/launcher/HYKBManager.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "engine/http/LogRedaction.h"
#include "engine/http/UrlPath.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/FullScreenMovie.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "framework/event/EventManager.h"
#include "shell/bootstrap/Main.h"
#include "shell/giftcode/CodeInput.h"
#include "shell/giftcode/GiftKey.h"
#include "shell/launcher/HykbClock.h"
#include "shell/launcher/IdFileStorage.h"
#include "shell/launcher/IntroPlayer.h"
#include "shell/launcher/UpdateCheck.h"
#include "shell/settings/BuildSettings.h"
#include "shell/util/LocalTime.h"

namespace {

// InitKorvoTxt writes this prefix and ReadKorvoTxt looks for it. With another value, ids in files
// already written would no longer be found.
constexpr std::string_view utidPrefix = "utid:";

Platform& ThePlatform() { return Engine::Get().Subsystem<Platform>(); }

// Main carries the build's version and bridge class once it runs; before that (and in a
// launcher started on its own) the build settings it copies them from stand in.
const Main* RunningMain() { return Engine::Get().FindFirstActive<Main>(); }

int CurVersion() {
  const Main* main = RunningMain();
  return main ? main->curVersion : BuildSettings::Current().curVersion;
}

std::string BridgeClass() {
  const Main* main = RunningMain();
  return main ? main->BridgeClass() : BuildSettings::Current().identifier + ".App";
}

std::string RemoveAll(std::string text, std::string_view part) {
  // The search resumes where the part was cut out, so "utid:utid:5" becomes "5". `part` must not
  // be empty, or the loop would never end.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

// The fields a request carries secrets in (the build's secure value, the token signed with the
// version key or key tag), should an answer echo them.
std::string ForLog(const std::string& body) { return RedactForLog(body, {"secure", "token"}); }

void LogAnswer(const HttpResponse& response) {
  Log::Debug("error: " + response.errorText + " status: " + std::to_string(response.status) +
            " body: " + ForLog(response.body));
}

}  // namespace

HYKBManager::~HYKBManager() {
  // The pending answers call back into this object, so they are cancelled before it goes; the
  // checks cover a shutdown in which the engine or HTTP went first.
  if (!Engine::Exists() || !Engine::Get().HasSubsystem<HttpSystem>()) return;
  for (const HttpRequestHandle handle : inFlight) Engine::Get().Subsystem<HttpSystem>().Cancel(handle);
}

void HYKBManager::Awake() {
  SetInstance(this);
  // The object has to outlive the launcher scene, because answers and key requests can still come
  // after the switch.
  Engine::Get().DontDestroyOnLoad(gameObject());
  Log::Debug("start main");
  Log::SetDebug(isDebug);
  const BuildSettings& settings = BuildSettings::Current();
  checkUpdateUrl = JoinUrlPath(settings.checkUpdateUrl, UpdateCheck::path);
  activityKeyUrl = JoinUrlPath(settings.activityKeyUrl, GiftKey::path);
}

void HYKBManager::Start() {
  Log::Debug("-----------开始异步加载场景: " + SinceStart());
  // Loading starts before the intro so that the two overlap and the video covers part of the wait.
  if (sceneLoader) gameScene = sceneLoader(mainScene);
  if (!gameScene) Log::Error("the launcher cannot load the scene " + mainScene);
  Log::Debug("-----------开始播放视频: " + SinceStart());
  if (videoPlayer) {
    videoPlayer->gameObject().SetActive(true);
    videoPlayer->Play();
    videoPlayer->loopPointReached.AddListener([this](IntroPlayer& player) { PlayVideo(player); });
  }
  InitTextFileDir();
}

void HYKBManager::PlayVideo(IntroPlayer&) {
  if (bgImage) bgImage->color = Color{1, 1, 1, 1};
  LoadMainScene();
}

// Lets the loaded scene take over, then drops the pointers into the old one. Init tests
// `videoPlayer`, so a later call skips the intro object instead of touching a destroyed one.
void HYKBManager::LoadMainScene() {
  Log::Debug("-----------切场景: " + SinceStart());
  if (gameScene) gameScene->AllowActivation();
  // The intro and the background belong to the launcher scene, which is on its way out.
  videoPlayer = nullptr;
  bgImage = nullptr;
}

void HYKBManager::Init() {
  if (isInit) return;
  if (videoPlayer) videoPlayer->gameObject().SetActive(false);
  // Without a network the launcher steps aside at once. `isInit` stays false on this path, so Init
  // can be called again and go further once there is a connection.
  if (ThePlatform().internetReachability() == NetworkReachability::NotReachable) {
    HideUIRoot();
    Log::Debug("当前设备无网络，直接进游戏");
    return;
  }
  if (ThePlatform().isEditor) CheckUpdate();
  isInit = true;
}

// The exit that lets the game go on: it hides the launcher's interface and announces the end of
// its work. Answers that bring no update prompt all end here.
void HYKBManager::HideUIRoot() {
  HideHYKBUIRoot();
  Log::Debug("hide ui root");
  KVEvent::EventManager::Instance().PushEvent(std::string(logicFinishEvent));
}

void HYKBManager::HideHYKBUIRoot() {
  if (uiRoot) uiRoot->SetActive(false);
}

void HYKBManager::CheckUpdate() {
  // One game id and one time feed both the token and the form, so the signed values are the ones
  // sent.
  const std::string gameId = GetHYKBGameId(gameType);
  const std::string ts = GetTimeSpan();
  const std::string token = UpdateCheck::Token(gameId, BuildSettings::Current().versionKey, ts);
  Post(checkUpdateUrl, UpdateCheck::Form(gameId, ts, token), [this](const HttpResponse& r) { OnUpdateAnswer(r); });
}

void HYKBManager::OnUpdateAnswer(const HttpResponse& response) {
  LogAnswer(response);
  const std::optional<CheckUpdateData> answer = UpdateCheck::Parse(response.body);
  // An answer that cannot be read, or has no result, does not hold the player up: it is logged and
  // the game goes on.
  if (!answer) {
    Log::Warning("解析失败");
    return HideUIRoot();
  }
  if (!answer->result) {
    Log::Warning("result 解析失败");
    return HideUIRoot();
  }
  Log::Debug("解析成功 : " + answer->code);
  if (UpdateCheck::ComparesVersions(*answer)) {
    // Strictly lower: with a last version of 12, a build 11 gets the prompt and a build 12 does
    // not.
    if (CurVersion() < UpdateCheck::LastVersionNumber(answer->result->last_client_version)) {
      Log::Debug("版本比较低，需要弹窗");
      if (showUpdatePrompt) showUpdatePrompt(*answer->result);
      // Returns without HideUIRoot, so the launcher's interface stays up and no finish event is
      // sent while the prompt is due.
      return;
    }
    Log::Debug("当前版本比较高,不需要弹窗");
  }
  HideUIRoot();
}

// With permission the id comes from the file and so stays the same between runs; without it each
// call makes a new one. When the file cannot be used, `uniqueId` keeps the value it had.
std::string HYKBManager::GetDeveiceId(bool havePermission) {
  if (havePermission) InitTxtFile();
  else uniqueId = NewMillisecondId();
  Log::Debug("android_id : " + uniqueId);
  return uniqueId;
}

std::string HYKBManager::NewMillisecondId() {
  int64_t ms = LocalTime::NowMs();
  // Two ids handed out within one millisecond would be equal; the later one moves on by one.
  int64_t previous = 0;
  // The whole text must be a number, so "12ab" is not taken as 12, and an empty id simply leaves
  // the clock's value. With the last id at 1700000000005 and the clock at the same millisecond,
  // the result ends in 006. The caller has to store the result in `uniqueId` for the next call to
  // see it.
  const auto [end, error] = std::from_chars(uniqueId.data(), uniqueId.data() + uniqueId.size(), previous);
  if (error == std::errc() && end == uniqueId.data() + uniqueId.size() && previous >= ms) ms = previous + 1;
  return std::to_string(ms);
}

bool HYKBManager::InitTextFileDir() {
  // A root set on the component wins over the device's own. With "/data" the file becomes
  // "/data/zozaverid/korvo.txt".
  const std::string root = storageRoot.empty() ? IdFileStorage::ExternalStorageRoot() : storageRoot;
  if (root.empty()) {
    Log::Warning("no external storage root is known; the id file stays unavailable");
    return false;
  }
  fileDir = root + "/zozaverid";
  txtDir = fileDir + "/korvo.txt";
  Log::Debug("fileDir : " + fileDir);
  Log::Debug("txtDir : " + txtDir);
  return true;
}

// Without a storage root the default paths would put the file at the file system's root.
void HYKBManager::InitTxtFile() {
  if (!InitTextFileDir()) return;
  bool created = false;
  std::string error;
  if (!IdFileStorage::EnsureFolder(fileDir, created, error)) {
    Log::Error("the id folder " + fileDir + " cannot be created: " + error);
    return;
  }
  if (created) Log::Debug("------ 创建filedir " + fileDir);
  // An existing file is read and not rewritten, which is what keeps a device's id stable; only a
  // missing one is created.
  if (IdFileStorage::Exists(txtDir)) ReadKorvoTxt();
  else InitKorvoTxt();
}

void HYKBManager::ReadKorvoTxt() {
  Log::Debug("读取关卡数据");
  const std::optional<std::vector<std::string>> lines = IdFileStorage::ReadLines(txtDir);
  // A file that cannot be read or has no lines leaves `uniqueId` unchanged.
  if (!lines || lines->empty()) {
    Log::Warning("读取失败");
    return;
  }
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    Log::Debug("读取的第" + std::to_string(i) + "条数据为：" + line);
    // Lines without the prefix are skipped, and if several carry it the last one wins. "utid:1700"
    // gives "1700".
    if (line.starts_with(utidPrefix)) uniqueId = RemoveAll(line, utidPrefix);
  }
}

void HYKBManager::InitKorvoTxt() {
  const int64_t ms = LocalTime::NowMs();
  Log::Debug("当前毫秒时间戳：" + std::to_string(ms));
  // Set before the file is written, so a failed write still leaves an id for the current request;
  // it is just not kept for later runs.
  uniqueId = std::to_string(ms);
  const std::string line = std::string(utidPrefix) + uniqueId;
  Log::Debug("开始写入时间戳utid：" + line);
  std::string error;
  if (!IdFileStorage::WriteWhole(txtDir, line, error)) {
    Log::Error("the id file " + txtDir + " cannot be written: " + error);
    return;
  }
  Log::Debug("完成写入时间戳utid：" + line);
}

std::string HYKBManager::GetTimeSpan() { return HykbClock::NowText(); }

std::string HYKBManager::MD5Str(const std::string& input) { return Digest::Md5Hex(input); }

std::string HYKBManager::GetHYKBGameId(EGameType type) {
  const auto& ids = BuildSettings::Current().hykbGameIds;
  const auto it = ids.find(std::string(ToName(type)));
  // A game type without an entry in the settings gives an empty id, not an error.
  return it == ids.end() ? std::string() : it->second;
}

void HYKBManager::OpenOnHYKBApp(const std::string& gameId) {
  Log::Debug("call OpenOnHYKB");
  // Where the platform has no Android bridge the call does nothing.
  if (AndroidBridge* android = ThePlatform().android()) android->CallStatic(BridgeClass(), "OpenOnHYKB", gameId);
}

void HYKBManager::UseActivityKey(const std::string& activityKey, bool havePermission,
                                 std::function<void()> successCallBack) {
  // There is one slot for the callback, so a later call replaces it, also for an answer still on
  // its way.
  useActivityKeySuccessCallBack = std::move(successCallBack);
  InitTextFileDir();
  const BuildSettings& settings = BuildSettings::Current();
  GiftKey::Request request;
  // Trimmed before signing, so the token and the form use the same text.
  request.key = CodeInput::Trim(activityKey);
  request.ts = GetTimeSpan();
  request.gid = GetHYKBGameId(gameType);
  request.secure = settings.hykbSecure;
  // The editor sends a configured id and leaves the id file alone.
  request.device = ThePlatform().isEditor ? settings.editorDeviceId : GetDeveiceId(havePermission);
  // Comes after ts and key are filled, since it signs both.
  request.token = GiftKey::Token(settings.keyTag, request.ts, request.key);
  Post(activityKeyUrl, GiftKey::Form(request), [this](const HttpResponse& r) { OnActivityKeyAnswer(r); });
}

void HYKBManager::OnActivityKeyAnswer(const HttpResponse& response) {
  LogAnswer(response);
  const std::optional<ActivityKeyData> answer = GiftKey::Parse(response.body);
  // Only the accepted code runs the callback; a refusal or an unreadable answer is just logged.
  if (answer && answer->code == GiftKey::acceptedCode && useActivityKeySuccessCallBack) useActivityKeySuccessCallBack();
}

void HYKBManager::PlayMovie() {
  Log::Debug("开始播放视频");
  if (!moviePlayer) {
    Log::Warning("the launcher has no movie player; " + videoUrl + " is not shown");
    Log::Debug("视频播放结束");
    return;
  }
  moviePlayer->cancelOnInput = false;  // no controls
  moviePlayer->gameObject().SetActive(true);
  // Old listeners go first, otherwise each further showing would add one more and the end would be
  // handled several times.
  moviePlayer->finished.RemoveAllListeners();
  moviePlayer->finished.AddListener([this] {
    moviePlayer->gameObject().SetActive(false);
    Log::Debug("视频播放结束");
  });
  moviePlayer->Play(videoUrl);
}

void HYKBManager::Post(const std::string& url, const FormFields& form, std::function<void(const HttpResponse&)> done) {
  // The box gives the callback the handle, which is known only once PostForm has returned.
  auto handle = std::make_shared<HttpRequestHandle>();
  *handle = Engine::Get().Subsystem<HttpSystem>().PostForm(
      url, form,
      [this, handle, done = std::move(done)](const HttpResponse& response) {
        // Removed before `done` runs, so the list is already up to date if `done` posts another
        // request.
        std::erase(inFlight, *handle);
        done(response);
      },
      requestOptions);
  inFlight.push_back(*handle);
}

// Engine time for the log lines of Start and LoadMainScene; the gap between two of them shows how
// long a step took.
std::string HYKBManager::SinceStart() { return std::to_string(Engine::Get().Time().time); }
