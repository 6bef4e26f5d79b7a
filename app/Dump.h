#pragma once
#include <string>

class DataManagerBeamora;
class GamePlay;
class SoundManager;
class UIManager;

/// What the driver's dump reads. Links, not owned.
struct DumpSources {
  DataManagerBeamora& dataManager;
  SoundManager& soundManager;
  UIManager& uiManager;  ///< the fly tips shown
  GamePlay* gamePlay;    ///< the board; none before it is built
};

/// The game state as one line of JSON. Each part of the game adds its keys; a key keeps its
/// meaning once added. Fly tips and sounds are those since the previous dump, oldest first.
std::string DumpState(DumpSources& sources);
