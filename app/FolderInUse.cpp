/*
 * Tells the player that the data folder is held elsewhere, without starting the game.
 * RefuseFolderInUse prints the message and, unless the run is headless, hands over to
 * ShowFolderInUse, which builds a small engine of its own around a single scene. That engine's
 * preferences live in memory and hold at most the player's language, so they never reach the held
 * folder. The exit status is folderInUseStatus on each path, even when no window opens.
 */
#include "app/FolderInUse.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/GameStart.h"
#include "app/StopSignals.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/sdl/SdlLocales.h"
#include "engine/sdl/Window.h"
#include "framework/localization/Localization.h"
#include "game/core/save/SaveBackups.h"
#include "ui/UIRootBuilder.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"

namespace fs = std::filesystem;

namespace {

// The language the player chose in the other game, read from a copy of its store so that
// nothing in the folder changes; none: the desktop's.
std::unique_ptr<PrefsStore> LanguageOnly(const fs::path& dataFolder) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  SaveCode::Entries entries;
  std::string problem;
  // A store file that cannot be read is no error here: the reason is dropped and the empty store
  // returned.
  if (!ReadStoreFile(dataFolder / PrefsStore::fileName, entries, problem)) return store;
  const auto language = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
    return entry.first == Localization::systemLanguageKey;
  });
  if (language != entries.end()) {
    // A value of another type under this key is ignored, as if no language had been chosen.
    if (const std::string* name = std::get_if<std::string>(&language->second)) {
      store->SetString(std::string(Localization::systemLanguageKey), *name);
    }
  }
  return store;
}

// The box alone on the interface's root canvas; closing it, by either button, ends the run.
void BuildFolderInUseScene(Engine& engine, const std::string& text) {
  Scene& scene = engine.LoadScene("FolderInUse");
  engine.SetActiveScene(scene);
  GameObject& languageObject = scene.CreateObject("Localization");
  // Kept inactive until the component is the singleton's instance, so that whatever activation
  // starts already finds it set.
  languageObject.SetActive(false);
  Localization& localization = languageObject.AddComponent<Localization>();
  Singleton<Localization>::SetInstance(&localization);
  languageObject.SetActive(true);
  const UIRoot ui = BuildUIRoot(scene);
  ui.manager.ShowOneBtnBox(LocalFormat("folder_in_use", {text}), LocalText("box_ok"), nullptr);
  // The box gets no button action (the nullptr above), so quitting hangs on this event. The
  // captured engine is a local of ShowFolderInUse and outlives the loop that shows the box.
  ui.manager.messageBoxUI->panelHideEvent = [&engine] { engine.Quit(); };
}

int ShowFolderInUse(const AppOptions& options, const fs::path& assetRoot, const fs::path& dataFolder) {
  EngineConfig config;
  config.assetRoot = assetRoot;
  config.prefs = LanguageOnly(dataFolder);
  Engine engine(std::move(config));
  WindowOptions windowOptions;
  windowOptions.fixedTimeStep = options.script.has_value();
  if (options.windowSize) std::tie(windowOptions.width, windowOptions.height) = *options.windowSize;
  // Window, signals and loop are declared after the engine, so they are destroyed before it.
  const std::unique_ptr<Window> window = Window::Open(engine, windowOptions);
  if (!window) return folderInUseStatus;
  engine.Subsystem<Platform>().preferredLocales = SdlPreferredLocales();
  BuildFolderInUseScene(engine, dataFolder.string());
  StopSignals stopSignals;
  WindowLoop loop(engine, *window, engine.Subsystem<Platform>());
  if (!options.script) {
    loop.RunUntilQuit();
  } else {
    // A scenario can look at the box and close it; there is no game to dump.
    Driver driver(DriverTarget{engine, loop, [] { return std::string("{}"); }, std::cout});
    driver.RunFile(*options.script, std::cerr);
  }
  // A scenario can end with the box still open, so the engine is quit here as well.
  engine.Quit();
  return folderInUseStatus;
}

}  // namespace

int RefuseFolderInUse(const AppOptions& options, const fs::path& assetRoot, const fs::path& dataFolder) {
  std::cerr << "beamora: " << FolderInUseMessage(dataFolder) << "\n";
  if (options.headless) return folderInUseStatus;
  return ShowFolderInUse(options, assetRoot, dataFolder);
}
