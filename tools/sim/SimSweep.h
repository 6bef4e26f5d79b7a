#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/sim/SimRun.h"
#include "tools/sim/SweepRows.h"

struct GameTables;

/// Many simulated players on the same tables, one seed each.
struct SweepSettings {
  int players = 1;          ///< seeds firstSeed … firstSeed + players - 1
  uint64_t firstSeed = 1;
  SweepIdentity identity;   ///< the game time each player plays, and what goes into the rows
  int jobs = 1;             ///< players run at the same time
  /// Called each time a player's run ends, with the number of runs ended so far.
  std::function<void(int finished)> progress;
};

/// What the players of a sweep found, in the order of their seeds.
struct SweepResult {
  std::vector<PlayerRow> rows;  ///< one per player, without the per-minute samples
  SimLogLines log;              ///< the game's warnings and errors, summed over the runs
  double wallSeconds = 0;       ///< time the whole sweep took
};

/// Plays the sweep. Each player runs in a child process of its own: the engine, the managers
/// and the log are one per process, and a process gives every run a clean copy of them with
/// no shared state to guard. At most `jobs` children run at once; each sends its result back
/// through a pipe. False with the reason in `error` when a child cannot start or fails.
bool RunSweep(const GameTables& tables, const SweepSettings& settings, SweepResult& out, std::string& error);
