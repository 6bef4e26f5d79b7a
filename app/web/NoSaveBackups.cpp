// The browser's store is IndexedDB, applied whole or not at all: there are no rotating backups
// to list, so its saves list holds the history alone.
#include "game/core/save/SaveBackups.h"

bool ReadStoreFile(const std::filesystem::path&, SaveCode::Entries& entries, std::string& problem) {
  entries.clear();
  problem = "the browser keeps no store files";
  return false;
}

std::vector<SaveBackup> ListSaveBackups(const std::filesystem::path&) { return {}; }
