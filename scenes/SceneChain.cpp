/*
 * Fills the scene directory with functions that build the scenes on demand, and tells whether play
 * has reached the game scene.
 */
#include "scenes/SceneChain.h"

#include "engine/core/Engine.h"
#include "game/core/BeamoraGameManger.h"
#include "scenes/LauncherScene.h"
#include "scenes/LogoScene.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/settings/BuildSettings.h"

void RegisterSceneChain(SceneDirectory& scenes, const BuildSettings& settings, const GameSceneSetup& game) {
  RegisterOpeningScenes(scenes, settings);
  scenes.Register("Launcher", [settings](Engine& engine) -> Scene& { return BuildLauncherScene(engine, settings); });
  // The directory is given the active scene as the result, so BuildGameScene must leave the scene
  // it built active.
  scenes.Register(settings.mainScene, [game](Engine& engine) -> Scene& {
    BuildGameScene(engine, game);
    return engine.ActiveScene();
  });
}

bool GameSceneRunning(Engine& engine) {
  // Both checks come first because the lines below need an existing manager and an active scene.
  if (!BeamoraGameManger::HasInstance() || engine.scenes().empty()) return false;
  const BeamoraGameManger& manager = BeamoraGameManger::Instance();
  return manager.started() && &manager.gameObject().scene() == &engine.ActiveScene();
}
