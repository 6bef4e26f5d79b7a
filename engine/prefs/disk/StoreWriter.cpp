/*
 * Keeps a store file on disk in step with the values handed to Write. Each Write checks that the
 * file at the store's name is still the one last adopted, lets Attach reopen or rebuild it when
 * there is no connection, commits, and then mirrors the changes into fileValues. That mirror is
 * what a new file is filled from when the old one has gone. The identities gathered by Connect and
 * stored by Adopt tell this store's own file from a replacement.
 */
#include "engine/prefs/disk/StoreWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreBackups.h"
#include "engine/prefs/disk/StoreRecovery.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

fs::path WalOf(const fs::path& file) { return WithSuffix(file, "-wal"); }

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
  // The first step that fails ends the chain and leaves its reason in `failure`. The order
  // matters: values are read only after the check has passed and the table was found.
  if (!db.PassesQuickCheck(failure) || !db.UseWal(failure) || !db.HasPrefsTable(failure) ||
      !db.LoadValues(connection.values, failure) || !db.PrepareWrites(failure)) {
    return std::nullopt;
  }
  // Taken from the path after opening, so a file removed in the meantime yields no identity and
  // the new connection is dropped.
  const std::optional<FileIdentity> identity = IdentityOf(file);
  if (!identity) {
    failure = {"the file went while it was opened", Fault::Disk};
    return std::nullopt;
  }
  connection.file = *identity;
  // May be none; FreeName then treats a -wal found beside a replacement as belonging to that
  // replacement.
  connection.wal = IdentityOf(WalOf(file));
  // Files of earlier builds were made for everyone to read.
  for (const char* side : {"", "-wal", "-shm"}) MakePrivate(WithSuffix(file, side));
  return connection;
}

StoreWriter::StoreWriter(fs::path file, const PrefsOpenOptions& options, Connection&& connection, bool backUpNow)
    : file(std::move(file)), options(options), canSave(true) {
  Adopt(std::move(connection));
  if (backUpNow) BackUp();
}

// Starts without a connection: the first try to get one waits retrySeconds, unless a Write with
// lastTry clears the wait.
StoreWriter::StoreWriter(fs::path file, const PrefsOpenOptions& options, const PrefsValues& values,
                         std::optional<FileIdentity> readFrom, Reattach reattach)
    : file(std::move(file)), options(options), fileValues(values), identity(readFrom), reattach(reattach),
      canSave(false) {
  nextAttach = Clock::now() + Seconds(options.retrySeconds);
}

// The connection, its values and both identities change together, so that FileIsGone compares the
// name with the file `db` has open.
void StoreWriter::Adopt(Connection&& connection) {
  db = std::move(connection.db);
  fileValues = std::move(connection.values);
  identity = connection.file;
  walIdentity = connection.wal;
}

// lastBackup starts at construction. With an interval of 600 seconds, a write after 599 makes no
// backup and the first successful one from 600 on does.
bool StoreWriter::BackupDue() const { return Clock::now() - lastBackup >= Seconds(options.backupIntervalSeconds); }

bool StoreWriter::HoldsLessProgressThanBackup() const {
  const std::vector<std::string>& keys = options.progressKeys;
  if (keys.empty()) return false;
  // Counts which keys are present, not what they hold: 3 held against 4 in the backup is less, 4
  // against 4 is not.
  const auto held = static_cast<size_t>(std::count_if(keys.begin(), keys.end(), [this](const std::string& key) {
    return fileValues.Has(key);
  }));
  return held < KeysInNewestBackup(file, keys);
}

void StoreWriter::BackUp() {
  // Counted from the attempt, so that a failing backup is not retried every frame.
  lastBackup = Clock::now();
  // A fresh or emptier store rotated over the backups would push out progress kept in them.
  if (HoldsLessProgressThanBackup()) {
    if (!toldNoBackup) {
      Log::Warning(fmt::format("prefs: {} holds less progress than its newest backup; the backups are kept as they "
                               "are",
                               file.string()));
    }
    toldNoBackup = true;
    return;
  }
  MakeBackup(db, file);
}

// Without an identity there is no file to lose, so the answer is false. A deleted file has no
// identity any more and therefore differs from the stored one.
bool StoreWriter::FileIsGone() const { return identity && IdentityOf(file) != identity; }

bool StoreWriter::FreeName() {
  std::string what = "was deleted";
  if (Exists(file)) {
    // A -wal at the name that is not the one SQLite has open came with the replacement.
    const SideFiles sides = walIdentity && IdentityOf(WalOf(file)) == walIdentity ? SideFiles::Foreign
                                                                                   : SideFiles::Belong;
    std::string error;
    const std::optional<fs::path> aside = MoveAside(file, "replaced", error, sides);
    if (!aside) {
      if (!toldReplaced) {
        Log::Error(fmt::format("prefs: {} was replaced by another file while the game ran, which cannot be moved "
                               "aside ({}); changes are kept in memory",
                               file.string(), error));
      }
      toldReplaced = true;
      return false;
    }
    what = "was replaced by another file, now kept as " + aside->filename().string() + ",";
  }
  Log::Warning(fmt::format("prefs: {} {} while the game ran; all values go to a new file", file.string(), what));
  // With the identities cleared, FileIsGone answers false and Attach goes on to build a new file.
  // The failure path above keeps them, so the next try meets the replacement again.
  identity.reset();
  walIdentity.reset();
  return true;
}

bool StoreWriter::Attach() {
  if (reattach == Reattach::Never || Clock::now() < nextAttach) return false;
  // Moved on before anything can fail: with retrySeconds at 5, a failed try makes the Write calls
  // of the next 5 seconds return early instead of reopening the file.
  nextAttach = Clock::now() + Seconds(options.retrySeconds);
  std::error_code ec;
  if (!CreateFolder(file.parent_path(), ec)) return false;
  if (FileIsGone() && !FreeName()) return false;
  Failure failure;
  // The file the values came from takes the changes; without it, all values go to a new one.
  const bool rebuild = !Exists(file);
  // fileValues does not yet hold the changes of the Write in progress; Write commits those once
  // the new file is connected.
  if (rebuild && !BuildStore(file, fileValues.All(), failure)) return false;
  std::optional<Connection> connection = Connect(file, failure);
  if (!connection) return false;
  if (rebuild) Log::Info(fmt::format("prefs: wrote all {} values to a new {}", fileValues.All().size(), file.string()));
  else Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  Adopt(std::move(*connection));
  canSave = true;
  return true;
}

bool StoreWriter::Write(const PrefsChanges& changes, bool lastTry) {
  if (lastTry) nextAttach = {};  // one last try, whenever the previous one was
  if (db && FileIsGone()) {
    // The name is freed first: closing makes SQLite remove a -wal and -shm by their names.
    FreeName();
    // Dropping the connection sends control into Attach below, and the cleared wait lets it run in
    // this same call. If the name could not be freed, Attach tries that again before building
    // anything.
    db = Database();
    nextAttach = {};
  }
  if (!db && !Attach()) return false;
  if (changes.empty()) return true;
  Failure failure;
  // On failure the connection stays open and fileValues stays untouched, so the caller has to pass
  // the same changes again.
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
  // Mirrored only after the commit, so a rebuilt file never starts with values whose write failed.
  for (const auto& [key, value] : changes) fileValues.Set(key, value);
  if (commitFailing) Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  commitFailing = false;
  canSave = true;
  if (BackupDue()) BackUp();
  return true;
}

}  // namespace PrefsDisk
