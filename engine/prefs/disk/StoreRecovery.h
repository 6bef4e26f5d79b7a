#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/disk/PrefsDatabase.h"
#include "engine/prefs/disk/StoreBackups.h"

/// How a store file that cannot be used as it is becomes one that can: created whole, finished
/// after a stop, restored when missing, repaired from what still reads and the backups.
namespace PrefsDisk {

/// Creates a store at `file` holding `values` in one step: it is built in a file beside it,
/// which then takes the name. A stop at any moment leaves either no store or a whole one. A -wal
/// or -shm left at the name goes first, as it would be replayed into the new file.
bool BuildStore(const std::filesystem::path& file, const PrefsChanges& values, Failure& failure);
/// A new, empty store.
inline bool CreateStore(const std::filesystem::path& file, Failure& failure) { return BuildStore(file, {}, failure); }

/// A replacement built before a stop: when the store file is gone it was finished and about
/// to take its place, so it does now; otherwise it is left over and removed.
void SettleFreshFile(const std::filesystem::path& file);

/// The store file is missing and backups lie beside it: the newest good one takes its place,
/// with one log line. False, with the reason in `failure`, when the disk fails on the way;
/// true otherwise, with `restored` naming the backup (number 0: none was good, nothing changed).
bool RestoreMissing(const std::filesystem::path& file, GoodBackup& restored, Failure& failure);

/// Builds the replacement of a damaged file: the newest good backup, with every row that still
/// reads from the damaged file on top, except that the `progressKeys` come all from the
/// damaged file or all from the backup (see PrefsOpenOptions). Then the damaged file is moved
/// aside and the replacement takes its name. Writes the one log line about it and says in
/// `origin` where the progress came from.
bool Recover(const std::filesystem::path& file, const Failure& damage, const std::vector<std::string>& progressKeys,
             PrefsOrigin& origin, Failure& failure);

/// Keys for a log line: the first dozen, then how many more.
std::string NamedKeys(const std::vector<std::string>& keys);

/// The values of a file that cannot be opened for writing, read without writing anything.
bool ReadValuesOnly(const std::filesystem::path& file, PrefsValues& values, Failure& failure);

}  // namespace PrefsDisk
