#include "engine/prefs/disk/StoreWriter.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreBackups.h"
#include "engine/prefs/disk/StoreFolder.h"
#include "engine/prefs/disk/StoreRecovery.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::optional<Connection> Connect(const fs::path& file, Failure& failure) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    failure = {ec ? ec.message() : "it is not a regular file", ec ? Fault::Disk : Fault::Damage};
    return std::nullopt;
  }
  Connection connection;
  connection.db = Database::Open(file, Access::ReadWrite, failure);
  Database& db = connection.db;
  if (!db) return std::nullopt;
  if (db.IsReadOnly()) {
    failure = {"the file cannot be written", Fault::Disk};
    return std::nullopt;
  }
  if (!db.PassesQuickCheck(failure) || !db.UseWal(failure) || !db.HasPrefsTable(failure) ||
      !db.LoadValues(connection.values, failure) || !db.PrepareWrites(failure)) {
    return std::nullopt;
  }
  return connection;
}

StoreWriter::StoreWriter(fs::path file, const PrefsOpenOptions& options, Connection&& connection, bool backUpNow)
    : file(std::move(file)), options(options), db(std::move(connection.db)), canSave(true) {
  if (backUpNow) {
    lastBackup = Clock::now();
    MakeBackup(db, this->file);
  }
}

StoreWriter::StoreWriter(fs::path file, const PrefsOpenOptions& options, Reattach reattach)
    : file(std::move(file)), options(options), reattach(reattach), canSave(false) {
  nextAttach = Clock::now() + Seconds(options.retrySeconds);
}

bool StoreWriter::BackupDue() const { return Clock::now() - lastBackup >= Seconds(options.backupIntervalSeconds); }

bool StoreWriter::Attach() {
  if (reattach == Reattach::Never || Clock::now() < nextAttach) return false;
  nextAttach = Clock::now() + Seconds(options.retrySeconds);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  Failure failure;
  if (!Exists(file) && !CreateStore(file, failure)) return false;
  std::optional<Connection> connection = Connect(file, failure);
  if (!connection) return false;
  // The values read at open plus the changes since are what the game holds; the file's own
  // are those same values, so only the changes need writing.
  db = std::move(connection->db);
  Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  return true;
}

bool StoreWriter::Write(const PrefsChanges& changes, bool lastTry) {
  if (lastTry) nextAttach = {};  // one last try, whenever the previous one was
  if (!db && !Attach()) return false;
  Failure failure;
  if (!db.WriteChanges(changes, failure)) {
    // One line per run of failures: a full disk would otherwise log every frame.
    if (!commitFailing) {
      Log::Error(fmt::format("prefs: could not save {} changed values to {} ({}); they are kept and saved later",
                             changes.size(), file.string(), failure.reason));
    }
    commitFailing = true;
    canSave = false;
    return false;
  }
  if (commitFailing) Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  commitFailing = false;
  canSave = true;
  if (BackupDue()) {
    // Counted from the attempt, so that a failing backup is not retried every frame.
    lastBackup = Clock::now();
    MakeBackup(db, file);
  }
  return true;
}

}  // namespace PrefsDisk
