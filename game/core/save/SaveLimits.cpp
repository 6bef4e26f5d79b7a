/*
 * Answers what a save may hold by searching the rows of the loaded tables from front to back,
 * keeping no index or cache. SaveLimits refers to the lists inside the GameTables it was made
 * from.
 */
#include "game/core/save/SaveLimits.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"

namespace {

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int id) {
  const auto row = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
  // The pointer leads into the vector itself, so it holds only while the rows are neither moved
  // nor reloaded.
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

SaveLimits SaveLimits::Of(const GameTables& tables) {
  return SaveLimits{tables.levelDB, tables.propDB, tables.botsDB, tables.missionDB};
}

const LevelDBData* SaveLimits::Level(int id) const { return FindRow(levels.dataList, id); }

bool SaveLimits::HasProp(int id) const { return FindRow(props.dataList, id) != nullptr; }

bool SaveLimits::HasBot(int id) const { return FindRow(bots.dataList, id) != nullptr; }

int SaveLimits::StagesOf(MissionType type) const {
  const auto& rows = missions.dataList;
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [type](const MissionDBData& row) {
    return row.missiontype == type;
  }));
}

std::optional<GameTables> LoadShippedTables(std::string& problem) {
  GameTables tables;
  if (!LoadGameTables(Resources(Resources::DefaultRoot()), tables, problem)) return std::nullopt;
  return tables;
}
