#include "scenes/GameRestart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BeamoraGameManger.h"
#include "scenes/GameScene.h"
#include "uikit/UIManager.h"

void RestartGameScene(Engine& engine, const GameSceneSetup& setup) {
  // The old game's tick would store its progress over the one just written.
  if (BeamoraGameManger::HasInstance()) engine.Timers().CancelAll(&BeamoraGameManger::Instance());
  // Kept across scene loads, so they would be there twice: the new scene builds its own.
  if (UIManager::HasInstance()) engine.Destroy(UIManager::Instance().gameObject());
  if (SoundManager::HasInstance()) engine.Destroy(SoundManager::Instance().gameObject());
  Scene& old = engine.ActiveScene();
  BuildGameScene(engine, setup);
  engine.UnloadScene(old);
}
