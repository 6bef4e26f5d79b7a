#pragma once
#include <optional>
#include <string>

#include "game/core/GameEnums.h"
#include "game/core/tables/TableRows.h"

struct GameTables;

/// The number of slots of each row a slot string may name: the board's 5 × 5 and the tray's 6 × 3.
inline constexpr int topSlotCount = 25;
inline constexpr int bottomSlotCount = 18;

/// What the game's tables let a save hold: the levels with their highest upgrade levels, the
/// props, the bots and each mission's stages. A view: the tables outlive it.
struct SaveLimits {
  const LevelDB& levels;
  const PropDB& props;
  const BotsDB& bots;
  const MissionDB& missions;

  static SaveLimits Of(const GameTables& tables);

  /// The row of level `id`; none when the tables have no such level.
  const LevelDBData* Level(int id) const;
  bool HasProp(int id) const;
  bool HasBot(int id) const;
  /// How many stages the mission of `type` has (its rows in the mission table).
  int StagesOf(MissionType type) const;
};

/// The tables shipped with the build (Resources::DefaultRoot()), read and checked as the game
/// reads them at start-up; none with `problem` naming the file when they cannot be read.
std::optional<GameTables> LoadShippedTables(std::string& problem);
