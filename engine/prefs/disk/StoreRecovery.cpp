#include "engine/prefs/disk/StoreRecovery.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreBackups.h"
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

/// Every row of a damaged file that still reads: a scan from each end stops at the damage,
/// and keys that `alsoLookUp` names are looked up one by one, which reaches rows behind it.
RawRows ReadWhatStillReads(const fs::path& file, const std::vector<std::string>& alsoLookUp) {
  RawRows rows;
  Failure ignored;
  Database db = Database::Open(file, Access::ReadOnly, ignored);
  if (!db) return rows;
  db.ReadRowsFromBothEnds(rows);
  for (const std::string& key : alsoLookUp) {
    if (!rows.contains(key)) db.LookUpRow(key, rows);
  }
  return rows;
}

std::vector<std::string> KeysOf(const fs::path& file) {
  Failure ignored;
  Database db = Database::Open(file, Access::ReadOnly, ignored);
  return db ? db.Keys() : std::vector<std::string>{};
}

bool WriteRawRows(const fs::path& file, const RawRows& rows, Failure& failure) {
  Database db = Database::Open(file, Access::ReadWrite, failure);
  return db && db.WriteRawRows(rows, failure);
}

std::string NamedKeys(const std::vector<std::string>& keys) {
  std::string names;
  for (size_t i = 0; i < keys.size() && i < namedKeysInLog; ++i) names += (i ? ", " : "") + keys[i];
  if (keys.size() > namedKeysInLog) names += fmt::format(" and {} more", keys.size() - namedKeysInLog);
  return names;
}

}  // namespace

bool CreateStore(const fs::path& file, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  RemoveDatabaseFiles(fresh);
  {
    Database db = Database::Open(fresh, Access::Create, failure);
    if (!db || !db.CreateTable(failure)) {
      db = Database();
      RemoveDatabaseFiles(fresh);
      return false;
    }
  }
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

bool Recover(const fs::path& file, const Failure& damage, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  std::string notes;
  const std::optional<int> restored = CopyNewestGoodBackup(file, fresh, notes);
  if (!restored && !CreateStore(fresh, failure)) return false;
  const std::vector<std::string> backupKeys = KeysOf(fresh);
  const RawRows kept = ReadWhatStillReads(file, backupKeys);
  if (!WriteRawRows(fresh, kept, failure)) {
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

  std::vector<std::string> fromBackup;
  for (const std::string& key : backupKeys) {
    if (!kept.contains(key)) fromBackup.push_back(key);
  }
  std::string outcome;
  if (!kept.empty()) outcome = fmt::format("; kept the {} values that still read", kept.size());
  if (!restored) {
    outcome += "; no good backup, starting from defaults for the rest";
  } else if (kept.empty()) {
    outcome += "; using backup " + BackupPath(file, *restored).filename().string();
  } else if (fromBackup.empty()) {
    outcome += fmt::format("; nothing needed from backup {}", BackupPath(file, *restored).filename().string());
  } else {
    outcome += fmt::format("; using backup {} for the {} that did not: {}",
                           BackupPath(file, *restored).filename().string(), fromBackup.size(), NamedKeys(fromBackup));
  }
  Log::Error(fmt::format("prefs: {} is damaged ({}); moved it to {}{}{}", file.string(), damage.reason,
                         aside->filename().string(), notes, outcome));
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
