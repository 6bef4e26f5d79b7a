#pragma once
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/DeviceClock.h"
#include "shell/dialogs/ShellUi.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/ShellTestSupport.h"
#include "shell/settings/BuildSettings.h"

namespace shell_test {

/// 2023-11-14 22:13:20.250 UTC.
constexpr int64_t startMs = 1700000000250;

/// An engine on a standing device clock, in the UTC time zone, so that times are exact.
inline EngineConfig FixedClockConfig(int64_t nowMs = startMs) {
  setenv("TZ", "UTC0", 1);
  tzset();
  EngineConfig config;
  config.deviceClock = std::make_unique<ManualDeviceClock>(nowMs);
  config.seed = 7;
  return config;
}

/// Installs build settings for one test and restores the earlier ones afterwards.
class SettingsScope {
 public:
  explicit SettingsScope(const BuildSettings& settings) : previous(BuildSettings::Current()) {
    BuildSettings::SetCurrent(settings);
  }
  ~SettingsScope() { BuildSettings::SetCurrent(previous); }
  SettingsScope(const SettingsScope&) = delete;
  SettingsScope& operator=(const SettingsScope&) = delete;

 private:
  BuildSettings previous;
};

/// The shell interface of a test: records fly tips and boxes.
class RecordingShellUi : public ShellUi {
 public:
  struct FlyTip {
    std::string text;
    float seconds;
    TextMarkup markup;
  };
  std::vector<FlyTip> flyTips;
  MessageBoxState box;

  explicit RecordingShellUi(Engine&) { ShellUiHost::Get().Attach(*this); }
  ~RecordingShellUi() override {
    if (Engine::Exists()) ShellUiHost::Get().Detach(*this);
  }

  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack) override {
    box = {true, content, {btnText}};
  }
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) override {
    flyTips.push_back({tip, durTime, markup});
  }
  Sprite GetGameIcon(const std::string&) override { return {}; }
  ThanksUI* thanksUI() override { return nullptr; }
  MessageBoxState messageBox() const override { return box; }
};

using shelltest::LogLines;

}  // namespace shell_test
