#pragma once
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/ShellUi.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/settings/BuildSettings.h"

namespace shelltest {

/// 2024-01-05 09:05:03 UTC; the tests run with TZ=UTC, so this is also the local time.
inline constexpr int64_t kFifthOfJanuary = 1704445503000;

/// Records what the shell asks of Android and answers with the values a test sets.
class FakeAndroidBridge final : public AndroidBridge {
 public:
  struct Call {
    std::string className, method, argument;
  };
  std::string channel;
  std::vector<std::string> packages;
  std::map<std::string, bool> permissions;
  std::vector<Call> calls;
  std::vector<std::string> toasts;
  std::vector<std::string> requestedPermissions;
  int packageWalks = 0;

  std::string CallStaticString(const std::string& className, const std::string& method) override {
    calls.push_back({className, method, ""});
    return method == "GetChannel" ? channel : "";
  }
  void CallStatic(const std::string& className, const std::string& method, const std::string& argument) override {
    calls.push_back({className, method, argument});
  }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  std::vector<std::string> InstalledPackages() override {
    ++packageWalks;
    return packages;
  }
  bool HasPermission(const std::string& permission) override { return permissions[permission]; }
  void RequestPermission(const std::string& permission) override { requestedPermissions.push_back(permission); }
};

/// A shell interface that remembers what it was asked to show.
class FakeShellUi final : public ShellUi {
 public:
  struct Box {
    std::string content, button;
    BtnEventCallBack callBack;
  };
  std::vector<Box> boxes;
  std::vector<std::string> flyTips;
  ThanksUI* letter = nullptr;
  bool hasIcons = true;

  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack) override {
    boxes.push_back({content, btnText, std::move(callBack)});
  }
  void ShowFlyTip(const std::string& tip, float /*durTime*/, TextMarkup /*markup*/) override {
    flyTips.push_back(tip);
  }
  Sprite GetGameIcon(const std::string& iconName) override {
    return hasIcons ? Sprite{"UI/Art/ICON/" + iconName} : Sprite{};
  }
  ThanksUI* thanksUI() override { return letter; }
  MessageBoxState messageBox() const override {
    if (boxes.empty()) return {};
    return {true, boxes.back().content, {boxes.back().button}};
  }
  /// Presses the button of the last box.
  void PressButton() {
    if (!boxes.empty() && boxes.back().callBack) boxes.back().callBack();
  }
};

/// Sets environment variables for one test and puts the old values back afterwards.
class EnvScope {
 public:
  EnvScope() = default;
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;
  ~EnvScope() {
    for (const auto& [name, value] : saved) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    tzset();
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    if (!saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
    tzset();
  }

 private:
  std::map<std::string, std::optional<std::string>> saved;
};

/// Collects every log line while it lives.
struct LogLines {
  std::vector<std::pair<Log::Level, std::string>> lines;
  Log::Sink previous;
  bool wasDebug;

  LogLines() : wasDebug(Log::IsDebug()) {
    Log::SetDebug(true);
    previous = Log::SetSink([this](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
  }
  ~LogLines() {
    Log::SetSink(std::move(previous));
    Log::SetDebug(wasDebug);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool Has(const std::string& line) const {
    for (const auto& entry : lines) {
      if (entry.second == line) return true;
    }
    return false;
  }
  bool AnyContains(const std::string& part) const {
    for (const auto& entry : lines) {
      if (entry.second.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

/// An engine on a still clock in UTC, an in-memory store, the shipped assets, a fixed seed, the
/// shipped build settings and a fake interface serving the shell.
class ShellFixture {
 public:
  explicit ShellFixture(int64_t nowMs = kFifthOfJanuary) {
    env.Set("TZ", "UTC");
    env.Set("BEAMORA_LANGUAGE", std::nullopt);
    EngineConfig config;
    config.deviceClock = std::make_unique<ManualDeviceClock>(nowMs);
    config.seed = 7;
    engine = std::make_unique<Engine>(std::move(config));
    settings = BuildSettings::Load(engine->Assets().root());
    BuildSettings::SetCurrent(settings);
    engine->LoadScene("Test");
    ShellUiHost::Get().Attach(ui);
  }
  ~ShellFixture() {
    if (engine) ShellUiHost::Get().Detach(ui);
  }
  ShellFixture(const ShellFixture&) = delete;
  ShellFixture& operator=(const ShellFixture&) = delete;

  Platform& platform() { return engine->Subsystem<Platform>(); }
  /// Installs a fake Android bridge; the platform owns it.
  FakeAndroidBridge& UseAndroid() {
    auto bridge = std::make_unique<FakeAndroidBridge>();
    FakeAndroidBridge& link = *bridge;
    platform().SetAndroidBridge(std::move(bridge));
    return link;
  }
  /// Makes the build settings of this run `changed`.
  void Configure(const std::function<void(BuildSettings&)>& change) {
    change(settings);
    BuildSettings::SetCurrent(settings);
  }

  EnvScope env;
  std::unique_ptr<Engine> engine;
  BuildSettings settings;
  FakeShellUi ui;
};

/// Main on an object of its own, configured from the fixture's settings and awake (its start
/// step has not run).
inline Main& AwakeMain(ShellFixture& f) {
  GameObject& object = f.engine->ActiveScene().CreateObject("Main");
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  main.ApplySettings(f.settings);
  object.SetActive(true);
  return main;
}

/// AwakeMain on a build of that channel, with the catalogue built.
inline Main& MainOn(ShellFixture& f, EChannelType channel) {
  f.Configure([channel](BuildSettings& s) { s.channel = channel; });
  Main& main = AwakeMain(f);
  main.InitKVGameData();
  return main;
}

}  // namespace shelltest
