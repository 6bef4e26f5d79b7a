#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/disk/PrefsDatabase.h"

/// The rotating backups beside a store file: <file>.bak1 (newest) to .bak3.
namespace PrefsDisk {

constexpr int backupCount = 3;

std::filesystem::path BackupPath(const std::filesystem::path& file, int number);
bool AnyBackup(const std::filesystem::path& file);

/// The newest backup that passes the check.
struct GoodBackup {
  int number = 0;  ///< 0: no backup is good
  std::chrono::system_clock::time_point madeAt;
  std::string notes;  ///< why newer backups were passed over, each as "; <name> is no good …"
};

/// Finds the newest good backup and copies it to `to`. False, with the reason in `failure`, when
/// the copy fails (`found` then names the backup that could not be copied); true otherwise,
/// with found.number 0 when no backup is good.
bool CopyNewestGoodBackup(const std::filesystem::path& file, const std::filesystem::path& to, GoodBackup& found,
                          Failure& failure);

/// How many of `keys` the newest backup holds (0 when it cannot be read).
size_t KeysInNewestBackup(const std::filesystem::path& file, const std::vector<std::string>& keys);

/// Copies the live database `db` of `file` to a new newest backup and shifts the older ones
/// down (the oldest goes). Logs a warning when it cannot.
void MakeBackup(Database& db, const std::filesystem::path& file);

}  // namespace PrefsDisk
