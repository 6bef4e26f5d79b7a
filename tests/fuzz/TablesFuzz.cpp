// Game tables: any table file is read and checked without crashing, throwing or hanging. The
// first byte picks which of the five files the rest of the input replaces, and whether the
// other four are the shipped ones (its high bit; checks across tables then run on real rows)
// or empty tables (several times faster, so the reader itself gets more runs).
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "game/core/tables/TableLoader.h"

namespace {

constexpr std::array<const char*, 5> tablePaths = {"data/LevelDB.json", "data/PropDB.json", "data/BotsDB.json",
                                                   "data/MissionDB.json", "data/HandBookDB.json"};
std::array<std::string, tablePaths.size()> shippedTexts;

std::string ReadShipped(const std::string& path) {
  std::ifstream in(std::string(BEAMORA_ASSET_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  for (size_t i = 0; i < tablePaths.size(); ++i) shippedTexts[i] = ReadShipped(tablePaths[i]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t replaced = (data[0] & 0x7f) % tablePaths.size();
  const bool othersShipped = (data[0] & 0x80) != 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TableTextSource source = [&](const std::string& path) -> std::optional<std::string> {
    for (size_t i = 0; i < tablePaths.size(); ++i) {
      if (path != tablePaths[i]) continue;
      if (i == replaced) return input;
      return othersShipped ? shippedTexts[i] : std::string("{}");
    }
    return std::nullopt;
  };
  GameTables tables;
  if (ReadGameTables(source, tables).empty()) ValidateTables(tables);
  return 0;
}
