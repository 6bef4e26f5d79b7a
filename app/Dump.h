#pragma once
#include <string>

class DataManagerBeamora;
class GamePlay;
class SoundManager;
class RecordingGameHooks;

/// What the driver's dump reads. Links, not owned.
struct DumpSources {
  DataManagerBeamora& dataManager;
  SoundManager& soundManager;
  RecordingGameHooks& hooks;  ///< fly tips, until the game's own interface shows them
  GamePlay* gamePlay;         ///< the board; none before it is built
};

/// The game state as one line of JSON. Each part of the game adds its keys; a key keeps its
/// meaning once added. Fly tips and sounds are those since the previous dump, oldest first.
std::string DumpState(DumpSources& sources);
