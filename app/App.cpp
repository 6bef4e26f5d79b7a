#include "app/App.h"

#include <iostream>
#include <memory>
#include <string>
#include <tuple>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/FolderInUse.h"
#include "app/GameStart.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignals.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/disk/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlLocales.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/sdl/Window.h"
#include "engine/time/DeviceClock.h"
#include "game/board/BoardHooks.h"
#include "shell/settings/BuildSettings.h"
#include "ui/UIViewHooks.h"

namespace {

// Headless runs and scenarios step frames faster or slower than real time, so their device
// clock moves with the frames; a player's window keeps the machine's clock.
std::unique_ptr<DeviceClock> MakeDeviceClock(const AppOptions& options) {
  std::unique_ptr<DeviceClock> clock = std::make_unique<SystemDeviceClock>();
  if (options.headless || options.script) clock = std::make_unique<FrameDeviceClock>(clock->NowMs());
  clock->Advance(options.clockOffsetMs);
  return clock;
}

EngineConfig MakeEngineConfig(const AppOptions& options, std::filesystem::path assetRoot,
                              const std::filesystem::path& dataFolder, const GameTables& tables) {
  EngineConfig config;
  config.assetRoot = std::move(assetRoot);
  config.prefs = PrefsStore::OpenInFolder(dataFolder, GameStoreOptions(tables));
  config.deviceClock = MakeDeviceClock(options);
  config.seed = options.seed;
  return config;
}

// The window, unless the run is headless or no display can show one.
std::unique_ptr<Window> OpenWindow(Engine& engine, const AppOptions& options) {
  if (options.headless) return nullptr;
  WindowOptions windowOptions;
  // A scenario's `wait` must advance game time exactly, however fast the window draws.
  windowOptions.fixedTimeStep = options.script.has_value();
  if (options.windowSize) std::tie(windowOptions.width, windowOptions.height) = *options.windowSize;
  std::unique_ptr<Window> window = Window::Open(engine, windowOptions);
  // Pages open in the browser only when a player drives the window; scenarios record them.
  if (window && !options.script) {
    engine.Subsystem<Platform>().SetUrlOpener(std::make_unique<SdlUrlOpener>());
    engine.Subsystem<Platform>().SetClipboard(std::make_unique<SdlClipboard>());
  }
  if (!window) std::cerr << "beamora: the window cannot open here (no display); running headless\n";
  return window;
}

int RunGame(Engine& engine, Window* window, const AppOptions& options) {
  // After the window has opened: SDL binds its own handlers when it starts.
  StopSignals stopSignals;
  std::unique_ptr<FrameLoop> loop;
  if (window) loop = std::make_unique<WindowLoop>(engine, *window, engine.Subsystem<Platform>());
  else loop = std::make_unique<HeadlessLoop>(engine);
  if (!options.script) return loop->RunUntilQuit();
  return RunScenario(engine, *loop, std::cout, std::cerr,
                     [&options](Driver& driver) { return driver.RunFile(*options.script, std::cerr); });
}

}  // namespace

int RunApp(const AppOptions& options) {
  Log::SetDebug(options.debug);
  const std::filesystem::path assetRoot = options.assets.value_or(Resources::DefaultRoot());

  GameTables tables;
  if (!LoadGameData(assetRoot, options.offline, options.debug, tables, std::cerr)) return brokenDataStatus;
  const BuildSettings& settings = BuildSettings::Current();

  const std::filesystem::path dataFolder = options.dataDir.value_or(PrefsStore::DefaultFolder());
  // Held until the engine has closed its store, so that a second game on the folder changes
  // nothing.
  const DataFolderLock folderLock(dataFolder);
  if (folderLock.InUse()) return RefuseFolderInUse(options, assetRoot, dataFolder);

  // The hooks outlive the engine: the scene's objects may still call them while it shuts down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine(MakeEngineConfig(options, assetRoot, dataFolder, tables));
  engine.Subsystem<Platform>().SetForcedOffline(settings.offline);
  engine.Subsystem<Platform>().persistentDataPath = dataFolder;
  // The window opens before the first scene is built, so the scenes lay out against its size.
  const std::unique_ptr<Window> window = OpenWindow(engine, options);
  GameSceneSetup game{tables, &boardHooks, &viewHooks};
  if (window) engine.Subsystem<Platform>().preferredLocales = SdlPreferredLocales();
  if (!StartSceneChain(engine, settings, game, std::cerr)) return brokenDataStatus;
  const int status = RunGame(engine, window.get(), options);
  engine.Quit();
  return status;
}
