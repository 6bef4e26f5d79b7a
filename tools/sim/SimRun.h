#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sim/SimResult.h"

struct GameTables;

/// How a simulated run is played.
struct SimSettings {
  double hours = 14;   ///< game time to play; the run ends earlier once the game is completed
  uint64_t seed = 1;   ///< seeds every random draw
  /// Called about once per percent of the run with the share done (0 … 1) and the level.
  std::function<void(double done, int level)> progress;
};

/// What the game wrote to its log during a run: each distinct warning or error line with the
/// number of times it came, in order of first appearance.
using SimLogLines = std::vector<std::pair<std::string, int>>;

/// Plays the game from an empty in-memory store with the greedy player: the real game scene
/// with board, beams, physics and panels, frames of 1/30 s as fast as the CPU allows, the
/// device clock moved with game time so the bots run out as they would, and the player acting
/// every half second of game time through the panels' buttons. The same tables and seed give
/// the same run. The game's log is kept out of the output and summed up in `log`.
SimResult RunSimulation(const GameTables& tables, const SimSettings& settings, SimLogLines* log = nullptr);
