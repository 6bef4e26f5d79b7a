#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "shell/giftcode/ShellServiceTestSupport.h"
#include "shell/launcher/HYKBManager.h"
#include "shell/launcher/UpdateCheck.h"

namespace launcher_test {

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("beamora-launcher-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path path;
};

/// An engine with a launcher manager built the way the scene set-up builds it: configured
/// while inactive, then switched on. Requests go to fake services on 127.0.0.1.
class LauncherFixture {
 public:
  explicit LauncherFixture(BuildSettings settings) : scope(settings) {
    platform.SetReachabilityProbe([this] { return reachability; });
    GameObject& object = engine.ActiveScene().CreateObject("HYKBManager");
    object.SetActive(false);
    uiRoot = &engine.ActiveScene().CreateObject("uiRoot", &object.transform());
    manager = &object.AddComponent<HYKBManager>();
    manager->uiRoot = uiRoot;
    manager->gameType = EGameType::Beamora;
    manager->isDebug = true;  // the launcher switches the debug log by this when it wakes
    manager->storageRoot = storage.path.string();
    manager->requestOptions.timeoutMs = 400;
    manager->showUpdatePrompt = [this](const CheckUpdateResultData& result) { prompts.push_back(result.tiptxt); };
    object.SetActive(true);
  }

  ~LauncherFixture() { Log::SetDebug(wasDebug); }
  LauncherFixture(const LauncherFixture&) = delete;
  LauncherFixture& operator=(const LauncherFixture&) = delete;

  std::filesystem::path IdFile() const { return storage.path / "zozaverid" / "korvo.txt"; }

  bool wasDebug = Log::IsDebug();  // the manager switches the debug log when it wakes
  shell_test::SettingsScope scope;
  Engine engine{shell_test::FixedClockConfig()};
  Platform& platform = engine.Subsystem<Platform>();
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  TempFolder storage;
  GameObject* uiRoot = nullptr;
  HYKBManager* manager = nullptr;
  std::vector<std::string> prompts;
};

}  // namespace launcher_test
