#include "app/App.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Dump.h"
#include "app/HeadlessLoop.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlLocales.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/sdl/Window.h"
#include "engine/time/DeviceClock.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "shell/settings/BuildSettings.h"
#include "ui/UIViewHooks.h"

namespace {

constexpr int brokenDataStatus = 2;

EngineConfig MakeEngineConfig(const AppOptions& options, std::filesystem::path assetRoot) {
  EngineConfig config;
  config.assetRoot = std::move(assetRoot);
  config.prefs = PrefsStore::OpenInFolder(options.dataDir.value_or(PrefsStore::DefaultFolder()));
  config.deviceClock = std::make_unique<SystemDeviceClock>();
  config.seed = options.seed;
  return config;
}

// The window, unless the run is headless or no display can show one.
std::unique_ptr<Window> OpenWindow(Engine& engine, const AppOptions& options) {
  if (options.headless) return nullptr;
  WindowOptions windowOptions;
  // A scenario's `wait` must advance game time exactly, however fast the window draws.
  windowOptions.fixedTimeStep = options.script.has_value();
  std::unique_ptr<Window> window = Window::Open(engine, windowOptions);
  // Pages open in the browser only when a player drives the window; scenarios record them.
  if (window && !options.script) engine.Subsystem<Platform>().SetUrlOpener(std::make_unique<SdlUrlOpener>());
  if (!window) std::cerr << "beamora: the window cannot open here (no display); running headless\n";
  return window;
}

// The scene starts on the first frame, before the first scenario command, so a scenario
// begins with the game loaded.
int RunGame(Engine& engine, Window* window, DumpSources& dumpSources, const AppOptions& options) {
  std::unique_ptr<FrameLoop> loop;
  if (window) loop = std::make_unique<WindowLoop>(*window);
  else loop = std::make_unique<HeadlessLoop>(engine);
  loop->RunFrames(1);
  if (!options.script) return loop->RunUntilQuit();
  Driver driver(DriverTarget{engine, *loop, [&dumpSources] { return DumpState(dumpSources); }, std::cout});
  return driver.RunFile(*options.script, std::cerr);
}

}  // namespace

int RunApp(const AppOptions& options) {
  Log::SetDebug(options.debug);
  const std::filesystem::path assetRoot = options.assets.value_or(Resources::DefaultRoot());

  // The game never runs on broken data: the tables are checked before anything else starts.
  GameTables tables;
  std::string error;
  if (!LoadGameTables(Resources(assetRoot), tables, error)) {
    std::cerr << "beamora: cannot start: " << error << " (assets in " << assetRoot.string() << ")\n";
    return brokenDataStatus;
  }

  BuildSettings settings = BuildSettings::Load(assetRoot);
  settings.offline = settings.offline || options.offline;
  settings.isDebug = settings.isDebug || options.debug;
  BuildSettings::SetCurrent(settings);

  // The hooks outlive the engine: the scene's objects may still call them while it shuts down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine(MakeEngineConfig(options, assetRoot));
  // The window opens before the scene is built, so the scene lays out against its size.
  engine.Subsystem<Platform>().SetForcedOffline(settings.offline);
  const std::unique_ptr<Window> window = OpenWindow(engine, options);
  GameSceneSetup setup{tables, &boardHooks, &viewHooks};
  if (window) setup.preferredLocales = SdlPreferredLocales();
  const GameSceneManagers managers = BuildGameScene(engine, setup);
  GamePlay* gamePlay = GamePlay::HasInstance() ? &GamePlay::Instance() : nullptr;
  DumpSources dumpSources{managers.dataManager, managers.soundManager, managers.ui.manager, gamePlay};
  const int status = RunGame(engine, window.get(), dumpSources, options);
  engine.Quit();
  return status;
}
