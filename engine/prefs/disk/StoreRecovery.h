#pragma once
#include <filesystem>

#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/disk/PrefsDatabase.h"

/// How a store file that cannot be used as it is becomes one that can: created whole, finished
/// after a stop, repaired from what still reads and the backups.
namespace PrefsDisk {

/// Creates a new, empty store at `file` in one step: the table is made in a file beside it,
/// which then takes the name. A stop at any moment leaves either no store or a whole one.
bool CreateStore(const std::filesystem::path& file, Failure& failure);

/// A replacement built before a stop: when the store file is gone it was finished and about
/// to take its place, so it does now; otherwise it is left over and removed.
void SettleFreshFile(const std::filesystem::path& file);

/// Builds the replacement of a damaged file: the newest good backup, with every row that
/// still reads from the damaged file on top. Then the damaged file is moved aside and the
/// replacement takes its name. Writes the one log line about it.
bool Recover(const std::filesystem::path& file, const Failure& damage, Failure& failure);

/// The values of a file that cannot be opened for writing, read without writing anything.
bool ReadValuesOnly(const std::filesystem::path& file, PrefsValues& values, Failure& failure);

}  // namespace PrefsDisk
