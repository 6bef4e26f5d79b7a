#include "app/GameStart.h"

#include <string>

#include "app/Driver.h"
#include "app/Dump.h"
#include "app/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/save/ProgressKeys.h"
#include "scenes/SceneChain.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "uikit/UIManager.h"

namespace {

// Game time the opening scenes may take before a scenario gives up waiting for the game.
constexpr double gameWaitSeconds = 120;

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

}  // namespace

std::string FolderInUseMessage(const std::filesystem::path& dataFolder) {
  return "another Beamora is using " + dataFolder.string() + "; close it first (nothing was changed)";
}

PrefsOpenOptions GameStoreOptions(const GameTables& tables) {
  PrefsOpenOptions options;
  options.progressKeys = ProgressKeys(tables);
  return options;
}

bool LoadGameData(const std::filesystem::path& assetRoot, bool offline, bool debug, GameTables& tables, std::ostream& err) {
  std::string error;
  if (!LoadGameTables(Resources(assetRoot), tables, error)) {
    err << "beamora: cannot start: " << error << " (assets in " << assetRoot.string() << ")\n";
    return false;
  }
  BuildSettings settings = BuildSettings::Load(assetRoot, error);
  if (!error.empty()) {
    err << "beamora: cannot start: " << error << " (assets in " << assetRoot.string() << ")\n";
    return false;
  }
  settings.offline = settings.offline || offline;
  settings.isDebug = settings.isDebug || debug;
  BuildSettings::SetCurrent(settings);
  return true;
}

bool StartSceneChain(Engine& engine, const BuildSettings& settings, const GameSceneSetup& game, std::ostream& err) {
  SceneDirectory& scenes = engine.Subsystem<SceneDirectory>();
  RegisterSceneChain(scenes, settings, game);
  if (scenes.LoadScene(settings.firstScene)) return true;
  err << "beamora: cannot start: the build's first scene \"" << settings.firstScene << "\" does not exist\n";
  return false;
}

int RunScenario(Engine& engine, FrameLoop& loop, std::ostream& out, std::ostream& err,
                const std::function<int(Driver&)>& play) {
  if (!WaitForGame(engine, loop)) {
    if (engine.hasQuit()) err << "beamora: the game quit before its scene started; the scenario does not run\n";
    else err << "beamora: the game scene did not start within " << gameWaitSeconds
             << " s of game time; the scenario does not run\n";
    return noGameStatus;
  }
  const auto dump = [] {
    DumpSources sources = GameDumpSources();
    return DumpState(sources);
  };
  Driver driver(DriverTarget{engine, loop, dump, out});
  return play(driver);
}
