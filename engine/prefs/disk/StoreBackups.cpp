/*
 * Finds, copies and rotates the numbered backups of a store file; their age order is kept in the
 * file names alone, with 1 the newest. Restoring walks up from 1 and copies the first backup that
 * opens, passes the check and has the table. Making a backup builds the copy under a separate
 * name, then moves the older ones up a number before the new one becomes number 1.
 */
#include "engine/prefs/disk/StoreBackups.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreFolder.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

// A backup that passes the check and holds the table; `failure` says why not.
Database OpenGood(const fs::path& backup, Failure& failure) {
  Database source = Database::Open(backup, Access::ReadOnly, failure);
  if (source && source.PassesQuickCheck(failure) && source.HasPrefsTable(failure)) return source;
  return Database();
}

}  // namespace

fs::path BackupPath(const fs::path& file, int number) { return WithSuffix(file, ".bak" + std::to_string(number)); }

bool AnyBackup(const fs::path& file) {
  for (int number = 1; number <= backupCount; ++number) {
    if (Exists(BackupPath(file, number))) return true;
  }
  return false;
}

bool CopyNewestGoodBackup(const fs::path& file, const fs::path& to, GoodBackup& found, Failure& failure) {
  found = {};
  for (int number = 1; number <= backupCount; ++number) {
    const fs::path backup = BackupPath(file, number);
    if (!Exists(backup)) continue;
    Failure why;
    Database source = OpenGood(backup, why);
    if (!source) {
      found.notes += fmt::format("; {} is no good either ({})", backup.filename().string(), why.reason);
      continue;
    }
    found.number = number;
    // The clock's epoch stands in when the write time cannot be told.
    found.madeAt = WrittenAt(backup).value_or(std::chrono::system_clock::time_point{});
    RemoveDatabaseFiles(to);
    if (source.CopyTo(to, failure)) return true;
    // The disk, not the backup: an older backup must not win over this one.
    RemoveDatabaseFiles(to);
    failure.fault = Fault::Disk;
    return false;
  }
  // Here found.number is still 0 and `to` is untouched, so callers must test the number as well as
  // the result.
  return true;
}

size_t KeysInNewestBackup(const fs::path& file, const std::vector<std::string>& keys) {
  Failure ignored;
  Database backup = Database::Open(BackupPath(file, 1), Access::ReadOnly, ignored);
  if (!backup) return 0;
  std::vector<std::string> held = backup.Keys();
  std::sort(held.begin(), held.end());
  return static_cast<size_t>(std::count_if(keys.begin(), keys.end(), [&](const std::string& key) {
    return std::binary_search(held.begin(), held.end(), key);
  }));
}

void MakeBackup(Database& db, const fs::path& file) {
  const fs::path fresh = WithSuffix(file, ".bak-new");
  RemoveDatabaseFiles(fresh);
  Failure failure;
  // Nothing has been renamed yet, so a failed copy leaves the existing backups as they were.
  if (!db.CopyTo(fresh, failure)) {
    RemoveDatabaseFiles(fresh);
    Log::Warning(fmt::format("prefs: could not back up {} ({})", file.string(), failure.reason));
    return;
  }
  std::error_code ec;
  // Oldest slot first, so that no backup is overwritten before it has moved: 2 replaces 3, then 1
  // becomes 2, which frees 1. A missing backup is skipped; an error ends the loop, and the new
  // copy then does not replace number 1.
  for (int number = backupCount; number > 1 && !ec; --number) {
    const fs::path newer = BackupPath(file, number - 1);
    if (fs::exists(newer, ec)) fs::rename(newer, BackupPath(file, number), ec);
  }
  if (!ec) fs::rename(fresh, BackupPath(file, 1), ec);
  if (ec) Log::Warning(fmt::format("prefs: could not rotate the backups of {} ({})", file.string(), ec.message()));
}

}  // namespace PrefsDisk
