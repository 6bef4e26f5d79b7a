/*
 * Reads one subcommand, passes its folders to TableTool and turns the returned problem list into
 * output and an exit code. Problems go to stderr with code 1; an empty list prints one line to
 * stdout and gives 0.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/resources/Resources.h"
#include "tools/tables/TableImport.h"

// beamora_tables: checks the game's table assets and imports them from spreadsheets saved as CSV.

namespace {

int Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::cerr << problem << '\n';
  if (!problems.empty()) return 1;
  std::cout << "tables ok\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks the Beamora table assets and imports them from CSV sheets."};
  app.require_subcommand(1);

  // The default that validate uses when ASSET_DIR is left out, since the parser overwrites it only
  // with a given value.
  std::string assetDir = Resources::DefaultRoot().string();
  CLI::App* validate = app.add_subcommand("validate", "Loads and checks the table assets in ASSET_DIR.");
  validate->add_option("ASSET_DIR", assetDir, "Asset folder holding data/<Name>.json");

  std::string csvDir;
  std::string targetDir;
  CLI::App* import = app.add_subcommand("import", "Writes the table assets from CSV sheets, then checks them.");
  import->add_option("CSV_DIR", csvDir, "Folder with LevelDB.csv, PropDB.csv, BotsDB.csv, MissionDB.csv, HandBookDB.csv")
      ->required();
  import->add_option("ASSET_DIR", targetDir, "Asset folder to write data/<Name>.json into")->required();

  // Returns from main on a usage error or a help request, so past it exactly one subcommand was
  // given.
  CLI11_PARSE(app, argc, argv);
  if (*validate) return Report(TableTool::ValidateAssets(assetDir));
  return Report(TableTool::ImportTables(csvDir, targetDir));
}
