#pragma once
#include "scenes/GameScene.h"

class Engine;
class SceneDirectory;
struct BuildSettings;

/// Registers every scene of the chain in the directory: the opening scenes ("Logo",
/// "Splash"), "Launcher", and the game scene under the build's main scene name, built from
/// `game` (its tables must outlive the directory).
void RegisterSceneChain(SceneDirectory& scenes, const BuildSettings& settings, const GameSceneSetup& game);

/// Whether the game scene is the active scene and its game manager has started.
bool GameSceneRunning(Engine& engine);
