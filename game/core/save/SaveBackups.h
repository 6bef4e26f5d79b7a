#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/save/SaveCode.h"

/// One of the store's rotating backups (prefs.sqlite.bak1 the newest).
struct SaveBackup {
  int number = 0;
  std::filesystem::path file;
  std::chrono::system_clock::time_point madeAt;  ///< when the file was last written
  bool readable = false;
  std::string problem;       ///< why it is not readable
  SaveCode::Entries entries;  ///< its keys and values when readable
};

/// Reads a store file (with its -wal when there is one) through a copy in a temporary folder,
/// the way the game opens its store, so reading never changes it. False with the reason in
/// `problem` when it cannot be read or is damaged.
bool ReadStoreFile(const std::filesystem::path& file, SaveCode::Entries& entries, std::string& problem);

/// The backups beside the store in `folder`, newest first. Each is read with ReadStoreFile.
std::vector<SaveBackup> ListSaveBackups(const std::filesystem::path& folder);
