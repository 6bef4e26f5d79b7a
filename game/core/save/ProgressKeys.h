#pragma once
#include <string>
#include <vector>

struct GameTables;

/// The store keys that together make up the player's progress: gold, the level and whether the
/// game is complete, both rows of props, the five upgrade levels, and the keys of every mission
/// and bot of the tables. The store takes them from one source (PrefsOpenOptions::progressKeys),
/// so that a repaired store never holds a purchase without what paid for it. Settings, the
/// language and the shell's ids are not progress.
std::vector<std::string> ProgressKeys(const GameTables& tables);
