#pragma once
#include <filesystem>
#include <string>
#include <vector>

/// The table tool's work, callable from the command line and from tests.
namespace TableTool {

/// Loads and checks the five table assets below `assetDir` (data/<Name>.json); one message per
/// problem, none when the tables are sound.
std::vector<std::string> ValidateAssets(const std::filesystem::path& assetDir);

/// Turns the spreadsheets saved as CSV in `csvDir` (LevelDB.csv, PropDB.csv, BotsDB.csv,
/// MissionDB.csv, HandBookDB.csv) into the table assets below `assetDir`, then checks the written
/// assets. A bad cell (named by file, row and column) or a broken invariant writes nothing.
/// Returns one message per problem.
std::vector<std::string> ImportTables(const std::filesystem::path& csvDir, const std::filesystem::path& assetDir);

}  // namespace TableTool
