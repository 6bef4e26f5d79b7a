#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/disk/PrefsDatabase.h"

/// The files of a store folder: names, moves that survive a crash, and who may read them.
namespace PrefsDisk {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);
/// Where a new or replacement store is built before it takes the file's place in one rename.
std::filesystem::path FreshPath(const std::filesystem::path& file);

bool Exists(const std::filesystem::path& path);
/// The database file and whatever SQLite keeps beside it.
void RemoveDatabaseFiles(const std::filesystem::path& file);
/// Renames, then makes the rename durable: without that a crash could bring back the old name.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, Failure& failure);
/// Renames `file` (and its -wal and -shm, which belong to it) to <file>.<label>-<unix time>, and
/// returns the new name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label,
                                               std::string& error);

}  // namespace PrefsDisk
