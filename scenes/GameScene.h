#pragma once
#include "ui/UIRootBuilder.h"

class Engine;
class PlayFieldHooks;
class ViewHooks;
struct GameTables;
class DataManagerBeamora;
class BeamoraGameManger;
class BeamoraTool;
class SoundManager;

/// What the game scene is built from.
struct GameSceneSetup {
  const GameTables& tables;             ///< copied into the data manager
  PlayFieldHooks* playField = nullptr;  ///< the board's side of the core's calls; none: defaults
  ViewHooks* view = nullptr;            ///< the interface's side of the core's calls; none: defaults
};

/// The managers of a built game scene; the scene owns them.
struct GameSceneManagers {
  DataManagerBeamora& dataManager;
  BeamoraTool& tool;
  SoundManager& soundManager;
  BeamoraGameManger& gameManager;
  UIRoot ui;  ///< the interface's root canvas, UIManager and the layer for the game's panels
};

/// Builds the game scene in code and makes it the active scene: one object per manager, each
/// built inactive, configured, then activated, so that Awake sees configured fields. Every
/// manager is its type's singleton instance from the moment it is built. The start-up
/// sequence runs on the next frame, when the game manager starts.
GameSceneManagers BuildGameScene(Engine& engine, const GameSceneSetup& setup);
