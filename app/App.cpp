#include "app/App.h"

#include <iostream>
#include <memory>
#include <string>
#include <tuple>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/Dump.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignals.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlLocales.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/sdl/Window.h"
#include "engine/time/DeviceClock.h"
#include "framework/sound/SoundManager.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/SceneChain.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/settings/BuildSettings.h"
#include "ui/UIManager.h"
#include "ui/UIViewHooks.h"

namespace {

constexpr int brokenDataStatus = 2;
constexpr int noGameStatus = 3;
// Game time the opening scenes may take before a scenario gives up waiting for the game.
constexpr double gameWaitSeconds = 120;

// Headless runs and scenarios step frames faster or slower than real time, so their device
// clock moves with the frames; a player's window keeps the machine's clock.
std::unique_ptr<DeviceClock> MakeDeviceClock(const AppOptions& options) {
  std::unique_ptr<DeviceClock> clock = std::make_unique<SystemDeviceClock>();
  if (options.headless || options.script) clock = std::make_unique<FrameDeviceClock>(clock->NowMs());
  clock->Advance(options.clockOffsetMs);
  return clock;
}

EngineConfig MakeEngineConfig(const AppOptions& options, std::filesystem::path assetRoot,
                              const std::filesystem::path& dataFolder) {
  EngineConfig config;
  config.assetRoot = std::move(assetRoot);
  config.prefs = PrefsStore::OpenInFolder(dataFolder);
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

// Plays the opening scenes until the game scene runs, so that a scenario begins with the game
// loaded. False when the game quit first or did not arrive in time.
bool WaitForGame(Engine& engine, FrameLoop& loop) {
  const int64_t limit = FrameLoop::FramesFor(gameWaitSeconds);
  for (int64_t frame = 0; frame < limit && !GameSceneRunning(engine); ++frame) {
    if (!loop.RunFrames(1)) return false;
  }
  return GameSceneRunning(engine);
}

// The game's managers, found afresh for each dump: a restarted game scene has new ones.
DumpSources GameDumpSources() {
  GamePlay* gamePlay = GamePlay::HasInstance() ? &GamePlay::Instance() : nullptr;
  return DumpSources{DataManagerBeamora::Instance(), SoundManager::Instance(), UIManager::Instance(), gamePlay};
}

int RunScenario(Engine& engine, FrameLoop& loop, const AppOptions& options) {
  if (!WaitForGame(engine, loop)) {
    if (engine.hasQuit()) std::cerr << "beamora: the game quit before its scene started; the scenario does not run\n";
    else std::cerr << "beamora: the game scene did not start within " << gameWaitSeconds
                   << " s of game time; the scenario does not run\n";
    return noGameStatus;
  }
  const auto dump = [] {
    DumpSources sources = GameDumpSources();
    return DumpState(sources);
  };
  Driver driver(DriverTarget{engine, loop, dump, std::cout});
  return driver.RunFile(*options.script, std::cerr);
}

int RunGame(Engine& engine, Window* window, const AppOptions& options) {
  // After the window has opened: SDL binds its own handlers when it starts.
  StopSignals stopSignals;
  std::unique_ptr<FrameLoop> loop;
  if (window) loop = std::make_unique<WindowLoop>(engine, *window, engine.Subsystem<Platform>());
  else loop = std::make_unique<HeadlessLoop>(engine);
  if (!options.script) return loop->RunUntilQuit();
  return RunScenario(engine, *loop, options);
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

  BuildSettings settings = BuildSettings::Load(assetRoot, error);
  if (!error.empty()) {
    std::cerr << "beamora: cannot start: " << error << " (assets in " << assetRoot.string() << ")\n";
    return brokenDataStatus;
  }
  settings.offline = settings.offline || options.offline;
  settings.isDebug = settings.isDebug || options.debug;
  BuildSettings::SetCurrent(settings);

  // The hooks outlive the engine: the scene's objects may still call them while it shuts down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  const std::filesystem::path dataFolder = options.dataDir.value_or(PrefsStore::DefaultFolder());
  Engine engine(MakeEngineConfig(options, assetRoot, dataFolder));
  engine.Subsystem<Platform>().SetForcedOffline(settings.offline);
  engine.Subsystem<Platform>().persistentDataPath = dataFolder;
  // The window opens before the first scene is built, so the scenes lay out against its size.
  const std::unique_ptr<Window> window = OpenWindow(engine, options);
  GameSceneSetup game{tables, &boardHooks, &viewHooks};
  if (window) engine.Subsystem<Platform>().preferredLocales = SdlPreferredLocales();
  SceneDirectory& scenes = engine.Subsystem<SceneDirectory>();
  RegisterSceneChain(scenes, settings, game);
  if (!scenes.LoadScene(settings.firstScene)) {
    std::cerr << "beamora: cannot start: the build's first scene \"" << settings.firstScene << "\" does not exist\n";
    return brokenDataStatus;
  }
  const int status = RunGame(engine, window.get(), options);
  engine.Quit();
  return status;
}
