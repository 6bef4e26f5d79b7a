#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/prefs/disk/PrefsDatabase.h"

/// The files of a store folder: names, moves that survive a crash, and who may read them.
namespace PrefsDisk {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix);
/// Where a new or replacement store is built before it takes the file's place in one rename.
std::filesystem::path FreshPath(const std::filesystem::path& file);

bool Exists(const std::filesystem::path& path);
/// Creates `folder` and its missing parents, each one only the player may enter (0700); a folder
/// that exists is left as it is.
bool CreateFolder(const std::filesystem::path& folder, std::error_code& ec);
/// Takes the rights of group and others away from an existing file (0600 at most).
void MakePrivate(const std::filesystem::path& file);
/// When the file was last written; none when it cannot be told.
std::optional<std::chrono::system_clock::time_point> WrittenAt(const std::filesystem::path& file);

/// Which file a path names: the same device and inode are the same file, whatever its name.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
/// None when nothing is there (or it cannot be told).
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

/// The database file and whatever SQLite keeps beside it.
void RemoveDatabaseFiles(const std::filesystem::path& file);
/// Renames, then makes the rename durable: without that a crash could bring back the old name.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, Failure& failure);
/// Whether the -wal and -shm beside a file belong to it.
enum class SideFiles { Belong, Foreign };
/// Renames `file` (and its -wal and -shm when they belong to it) to <file>.<label>-<unix time>,
/// and returns the new name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view label,
                                               std::string& error, SideFiles sides = SideFiles::Belong);

}  // namespace PrefsDisk
