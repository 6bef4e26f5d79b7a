#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/tables/TableRows.h"

class Resources;

/// The five game tables as loaded from assets/data/ (one JSON file each).
struct GameTables {
  LevelDB levelDB;
  PropDB propDB;
  BotsDB botsDB;
  MissionDB missionDB;
  HandBookDB handbookDB;
};

/// Loads the five tables from `assets` ("data/<Name>.json") and checks them. False with a message
/// naming the file, the row (1-based, with its id) and the field when a file is missing,
/// unreadable, or breaks an invariant; `tables` is left unchanged then. A table without a
/// `dataArray` loads empty.
bool LoadGameTables(const Resources& assets, GameTables& tables, std::string& error);

/// Invariant check of loaded tables; one message per problem (file, row, field).
std::vector<std::string> ValidateTables(const GameTables& tables);

/// Gives the text of an asset by its path ("data/LevelDB.json"), none when it is missing.
using TableTextSource = std::function<std::optional<std::string>(const std::string& assetPath)>;

/// Reads the five tables from `source` without checking invariants; one message per problem
/// (missing file, bad JSON, a cell of the wrong type, an unknown column or enum name). Each
/// table's dataList is built. Rows of a file with problems are still read where possible.
std::vector<std::string> ReadGameTables(const TableTextSource& source, GameTables& tables);
