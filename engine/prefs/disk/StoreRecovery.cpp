#include "engine/prefs/disk/StoreRecovery.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreFolder.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

constexpr size_t namedKeysInLog = 12;  // a recovery's log line names at most this many keys

bool IsWholeStore(const fs::path& file) {
  Failure ignored;
  // Opened for writing, so that a hot journal beside it is rolled back on the way.
  Database db = Database::Open(file, Access::ReadWrite, ignored);
  return db && db.PassesQuickCheck(ignored) && db.HasPrefsTable(ignored);
}

/// What still reads from a damaged file.
struct DamagedRows {
  RawRows rows;
  std::vector<std::string> unreadableProgress;  ///< progress keys whose search met the damage
};

/// Every row of a damaged file that still reads: a scan from each end stops at the damage,
/// and the keys of the backup and of the progress are looked up one by one, which reaches
/// rows behind it and tells a key that is absent from one that cannot be read.
DamagedRows ReadWhatStillReads(const fs::path& file, const std::vector<std::string>& backupKeys,
                               const std::vector<std::string>& progressKeys) {
  DamagedRows damaged;
  Failure ignored;
  Database db = Database::Open(file, Access::ReadOnly, ignored);
  if (db) db.ReadRowsFromBothEnds(damaged.rows);
  for (const std::string& key : backupKeys) {
    if (db && !damaged.rows.contains(key)) db.LookUpRow(key, damaged.rows);
  }
  for (const std::string& key : progressKeys) {
    if (damaged.rows.contains(key)) continue;
    if (!db || db.LookUpRow(key, damaged.rows) == LookUp::Unreadable) damaged.unreadableProgress.push_back(key);
  }
  return damaged;
}

std::vector<std::string> KeysOf(const fs::path& file) {
  Failure ignored;
  Database db = Database::Open(file, Access::ReadOnly, ignored);
  return db ? db.Keys() : std::vector<std::string>{};
}

bool WriteRawRows(const fs::path& file, const RawRows& rows, const std::vector<std::string>& removed,
                  Failure& failure) {
  Database db = Database::Open(file, Access::ReadWrite, failure);
  return db && db.WriteRawRows(rows, removed, failure);
}

std::string LocalTime(std::chrono::system_clock::time_point at) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(at)));
}

std::string BackupName(const fs::path& file, const GoodBackup& backup) {
  return fmt::format("{} of {}", BackupPath(file, backup.number).filename().string(), LocalTime(backup.madeAt));
}

/// Which of the progress keys come from where: all of them from the damaged file when they
/// all read there, else all from the backup (none when there is none). `kept` loses the
/// progress rows the damaged file gives up; `removed` gets the backup's progress rows that a
/// whole damaged file does not have.
struct ProgressChoice {
  bool fromDamagedFile = true;
  std::vector<std::string> removed;
};

ProgressChoice ChooseProgress(const std::vector<std::string>& progressKeys, const DamagedRows& damaged,
                              const std::vector<std::string>& backupKeys, RawRows& kept) {
  ProgressChoice choice;
  choice.fromDamagedFile = damaged.unreadableProgress.empty();
  for (const std::string& key : progressKeys) {
    if (!choice.fromDamagedFile) kept.erase(key);
    else if (!kept.contains(key) && std::find(backupKeys.begin(), backupKeys.end(), key) != backupKeys.end()) {
      choice.removed.push_back(key);
    }
  }
  return choice;
}

std::string ProgressOutcome(const fs::path& file, const std::vector<std::string>& progressKeys,
                            const DamagedRows& damaged, const ProgressChoice& choice, const GoodBackup& backup) {
  if (progressKeys.empty()) return {};
  if (choice.fromDamagedFile) return "; the progress reads whole and is kept";
  const std::string unread = NamedKeys(damaged.unreadableProgress);
  if (!backup.number) return fmt::format("; the progress does not read whole ({}), and no backup holds it: it starts over", unread);
  return fmt::format("; the progress does not read whole ({}), so all of it comes from backup {}", unread,
                     BackupName(file, backup));
}

std::string ValuesOutcome(const fs::path& file, const RawRows& kept, const std::vector<std::string>& backupKeys,
                          const GoodBackup& backup) {
  std::vector<std::string> fromBackup;
  for (const std::string& key : backupKeys) {
    if (!kept.contains(key)) fromBackup.push_back(key);
  }
  std::string outcome;
  if (!kept.empty()) outcome = fmt::format("; kept the {} values that still read", kept.size());
  const std::string name = BackupPath(file, backup.number).filename().string();
  if (!backup.number) outcome += "; no good backup, starting from defaults for the rest";
  else if (kept.empty()) outcome += "; using backup " + name;
  else if (fromBackup.empty()) outcome += "; nothing needed from backup " + name;
  else outcome += fmt::format("; using backup {} for the {} that did not: {}", name, fromBackup.size(), NamedKeys(fromBackup));
  return outcome;
}

// Where the values came from, for the player: with progress keys, where those came from;
// without, whether a backup or nothing stood in for what did not read.
PrefsOrigin OriginOf(const std::vector<std::string>& progressKeys, const ProgressChoice& choice, const RawRows& kept,
                     const std::vector<std::string>& backupKeys, const GoodBackup& backup) {
  const PrefsOrigin fromBackup{PrefsSource::Backup, backup.madeAt};
  if (!progressKeys.empty()) {
    if (choice.fromDamagedFile) return {};
    return backup.number ? fromBackup : PrefsOrigin{PrefsSource::Defaults, {}};
  }
  const bool backupFilledIn = std::any_of(backupKeys.begin(), backupKeys.end(),
                                          [&](const std::string& key) { return !kept.contains(key); });
  if (backup.number && backupFilledIn) return fromBackup;
  if (!backup.number && kept.empty()) return {PrefsSource::Defaults, {}};
  return {};
}

}  // namespace

std::string NamedKeys(const std::vector<std::string>& keys) {
  std::string names;
  for (size_t i = 0; i < keys.size() && i < namedKeysInLog; ++i) names += (i ? ", " : "") + keys[i];
  if (keys.size() > namedKeysInLog) names += fmt::format(" and {} more", keys.size() - namedKeysInLog);
  return names;
}

bool BuildStore(const fs::path& file, const PrefsChanges& values, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  RemoveDatabaseFiles(fresh);
  bool built = false;
  {
    Database db = Database::Open(fresh, Access::Create, failure);
    built = db && db.CreateTable(values, failure);
  }
  if (!built) {
    RemoveDatabaseFiles(fresh);
    return false;
  }
  std::error_code ignored;
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, side), ignored);
  return Rename(fresh, file, failure);
}

void SettleFreshFile(const fs::path& file) {
  const fs::path fresh = FreshPath(file);
  if (!Exists(fresh)) return;
  Failure failure;
  if (!Exists(file) && IsWholeStore(fresh) && Rename(fresh, file, failure)) {
    Log::Info(fmt::format("prefs: {} was built whole before the last stop and now takes its place", fresh.string()));
    return;
  }
  RemoveDatabaseFiles(fresh);
}

bool RestoreMissing(const fs::path& file, GoodBackup& restored, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  if (!CopyNewestGoodBackup(file, fresh, restored, failure)) return false;
  if (!restored.number) {
    Log::Error(fmt::format("prefs: {} is missing and no backup beside it reads{}; starting a new store, the backups "
                           "are kept",
                           file.string(), restored.notes));
    return true;
  }
  if (!Rename(fresh, file, failure)) {
    RemoveDatabaseFiles(fresh);
    return false;
  }
  Log::Error(fmt::format("prefs: {} is missing; restored it from backup {}{}", file.string(), BackupName(file, restored),
                         restored.notes));
  return true;
}

bool Recover(const fs::path& file, const Failure& damage, const std::vector<std::string>& progressKeys,
             PrefsOrigin& origin, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  GoodBackup backup;
  if (!CopyNewestGoodBackup(file, fresh, backup, failure)) return false;
  if (!backup.number && !CreateStore(fresh, failure)) return false;
  const std::vector<std::string> backupKeys = KeysOf(fresh);
  DamagedRows damaged = ReadWhatStillReads(file, backupKeys, progressKeys);
  RawRows kept = std::move(damaged.rows);
  const ProgressChoice progress = ChooseProgress(progressKeys, damaged, backupKeys, kept);
  if (!WriteRawRows(fresh, kept, progress.removed, failure)) {
    RemoveDatabaseFiles(fresh);
    return false;
  }
  std::string error;
  const std::optional<fs::path> aside = MoveAside(file, "damaged", error);
  if (!aside) {
    RemoveDatabaseFiles(fresh);
    failure = {fmt::format("it is damaged ({}) and cannot be moved aside ({})", damage.reason, error), Fault::Disk};
    return false;
  }
  if (!Rename(fresh, file, failure)) return false;
  origin = OriginOf(progressKeys, progress, kept, backupKeys, backup);
  Log::Error(fmt::format("prefs: {} is damaged ({}); moved it to {}{}{}{}", file.string(), damage.reason,
                         aside->filename().string(), backup.notes, ValuesOutcome(file, kept, backupKeys, backup),
                         ProgressOutcome(file, progressKeys, damaged, progress, backup)));
  return true;
}

bool ReadValuesOnly(const fs::path& file, PrefsValues& values, Failure& failure) {
  Database db = Database::Open(file, Access::ReadOnly, failure);
  if (db && db.LoadValues(values, failure)) return true;
  // Without the shared-memory file the -wal cannot be read; one that holds nothing (SQLite
  // makes it on the first try) misses nothing.
  std::error_code ec;
  const uintmax_t walSize = fs::file_size(WithSuffix(file, "-wal"), ec);
  if (!ec && walSize > 0) return false;
  values = {};
  db = Database::Open(file, Access::Immutable, failure);
  return db && db.LoadValues(values, failure);
}

}  // namespace PrefsDisk
