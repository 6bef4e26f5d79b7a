#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/disk/PrefsDatabase.h"

/// The rotating backups beside a store file: <file>.bak1 (newest) to .bak3.
namespace PrefsDisk {

constexpr int backupCount = 3;

std::filesystem::path BackupPath(const std::filesystem::path& file, int number);
bool AnyBackup(const std::filesystem::path& file);

/// Copies the newest backup that passes the check to `to` and returns its number. `notes`
/// gathers why newer backups were passed over.
std::optional<int> CopyNewestGoodBackup(const std::filesystem::path& file, const std::filesystem::path& to,
                                        std::string& notes);

/// Copies the live database `db` of `file` to a new newest backup and shifts the older ones
/// down (the oldest goes). Logs a warning when it cannot.
void MakeBackup(Database& db, const std::filesystem::path& file);

}  // namespace PrefsDisk
