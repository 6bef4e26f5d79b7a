// The preference store on disk: one SQLite file in WAL mode with full sync, plus rotating
// backups beside it. The only file of the code base that talks to SQLite.
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace fs = std::filesystem;

namespace {

constexpr int backupCount = 3;
constexpr int busyTimeoutMs = 2000;  // how long to wait for another copy of the game holding the lock

// What the kind column says the value column holds. Kept on disk: the numbers never change.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Why a file could not be used.
struct Failure {
  std::string reason;
  bool fileAtFault = false;  ///< the file itself is bad, so moving it aside may help
};

// Codes that say nothing against the file itself: it is busy, or the machine or folder is short
// of something. Moving a good file aside for one of these would throw away the player's progress.
bool IsFileFault(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

Failure FailureOf(sqlite3* db, std::string_view what) {
  return {fmt::format("{}: {}", what, sqlite3_errmsg(db)), IsFileFault(sqlite3_errcode(db))};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }
fs::path BackupPath(const fs::path& file, int number) { return WithSuffix(file, ".bak" + std::to_string(number)); }

// The database file and whatever SQLite keeps beside it.
void RemoveDatabaseFiles(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, side), ignored);
}

Database OpenFile(const fs::path& path, int flags, Failure& failure) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) {
    failure = FailureOf(raw, "open");
    return nullptr;
  }
  sqlite3_busy_timeout(raw, busyTimeoutMs);
  return db;
}

Statement Prepare(sqlite3* db, const char* sql, Failure& failure) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    failure = FailureOf(db, sql);
    return nullptr;
  }
  return Statement(raw);
}

bool Run(sqlite3* db, const char* sql, Failure& failure) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  failure = FailureOf(db, sql);
  return false;
}

/// Runs a statement that returns no rows, and makes it ready for the next run.
bool Step(sqlite3* db, sqlite3_stmt* statement, std::string_view what, Failure& failure) {
  int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) failure = FailureOf(db, what);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

std::string ColumnString(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length comes from column_bytes so that NULs inside a text survive.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

/// The first column of the first row ("" when there is none).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, Failure& failure) {
  Statement statement = Prepare(db, sql, failure);
  if (!statement) return std::nullopt;
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) return ColumnString(statement.get(), 0);
  if (rc == SQLITE_DONE) return std::string();
  failure = FailureOf(db, sql);
  return std::nullopt;
}

bool PassesQuickCheck(sqlite3* db, Failure& failure) {
  std::optional<std::string> result = QueryText(db, "PRAGMA quick_check", failure);
  if (!result) return false;
  if (*result == "ok") return true;
  failure = {"quick_check: " + *result, true};
  return false;
}

std::optional<PrefsValue> ReadValue(sqlite3_stmt* row) {
  switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
    case Kind::Int:
      return PrefsValue(std::in_place_type<int>, sqlite3_column_int(row, 2));
    case Kind::Float:
      // SQLite keeps a NaN as NULL.
      if (sqlite3_column_type(row, 2) == SQLITE_NULL) return PrefsValue(std::numeric_limits<float>::quiet_NaN());
      return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
    case Kind::Text:
      return PrefsValue(ColumnString(row, 2));
  }
  return std::nullopt;
}

bool LoadValues(sqlite3* db, PrefsValues& values, Failure& failure) {
  Statement rows = Prepare(db, "SELECT key, kind, value FROM prefs", failure);
  if (!rows) return false;
  int unknown = 0;
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::optional<PrefsValue> value = ReadValue(rows.get());
    if (value) values.Set(ColumnString(rows.get(), 0), std::move(*value));
    else ++unknown;
  }
  if (rc != SQLITE_DONE) {
    failure = FailureOf(db, "reading values");
    return false;
  }
  // A newer build may know more kinds; such rows are left as they are.
  if (unknown) Log::Warning(fmt::format("prefs: ignored {} values of an unknown kind", unknown));
  return true;
}

bool HasPrefsTable(sqlite3* db, Failure& failure) {
  return Prepare(db, "SELECT key, kind, value FROM prefs LIMIT 0", failure) != nullptr;
}

/// Copies the whole database behind `source` into a new file `to`. The copy is switched to a
/// rollback journal so that it is one self-contained file with no -wal beside it.
bool CopyDatabase(sqlite3* source, const fs::path& to, Failure& failure) {
  RemoveDatabaseFiles(to);
  Database dest = OpenFile(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
  if (!dest) return false;
  sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", source, "main");
  if (!backup) {
    failure = FailureOf(dest.get(), "backup");
    return false;
  }
  int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    failure = {fmt::format("backup: {}", sqlite3_errstr(rc)), IsFileFault(rc)};
    return false;
  }
  return Run(dest.get(), "PRAGMA journal_mode=DELETE", failure);
}

bool RestoreFrom(const fs::path& backup, const fs::path& file, Failure& failure) {
  Database source = OpenFile(backup, SQLITE_OPEN_READONLY, failure);
  return source && PassesQuickCheck(source.get(), failure) && HasPrefsTable(source.get(), failure) &&
         CopyDatabase(source.get(), file, failure);
}

/// Copies the newest backup that passes the check to `file` and returns its number. `notes`
/// gathers why newer backups were passed over.
std::optional<int> RestoreNewestGoodBackup(const fs::path& file, std::string& notes) {
  for (int number = 1; number <= backupCount; ++number) {
    fs::path backup = BackupPath(file, number);
    std::error_code ec;
    if (!fs::exists(backup, ec)) continue;
    Failure failure;
    if (RestoreFrom(backup, file, failure)) return number;
    RemoveDatabaseFiles(file);
    notes += fmt::format("; {} is no good either ({})", backup.filename().string(), failure.reason);
  }
  return std::nullopt;
}

/// Renames a damaged file (and its -wal and -shm, which belong to it) to
/// <file>.damaged-<unix time>, and returns the new name.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  std::string stamp = std::to_string(now.count());
  std::error_code ec;
  fs::path aside = WithSuffix(file, ".damaged-" + stamp);
  for (int n = 2; fs::exists(aside, ec); ++n) aside = WithSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::path from = WithSuffix(file, side);
    if (!fs::exists(from, ec)) continue;
    // Left in place, an old -wal would be replayed into the file that replaces this one.
    fs::rename(from, WithSuffix(aside, side), ec);
    if (ec) {
      error = fmt::format("{}: {}", from.filename().string(), ec.message());
      return std::nullopt;
    }
  }
  return aside;
}

/// The statements of a commit, prepared once.
struct Statements {
  Statement begin, write, commit, rollback;
};

/// An open store file: WAL mode, full sync, the statements prepared and the values read.
struct Connection {
  Database db;
  Statements statements;  // declared after db: finalized before it closes
  PrefsValues values;
};

bool PrepareStatements(sqlite3* db, Statements& statements, Failure& failure) {
  statements.begin = Prepare(db, "BEGIN IMMEDIATE", failure);
  statements.write = Prepare(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", failure);
  statements.commit = Prepare(db, "COMMIT", failure);
  statements.rollback = Prepare(db, "ROLLBACK", failure);
  return statements.begin && statements.write && statements.commit && statements.rollback;
}

/// Opens the store file. One that `existed` must pass the check and hold the prefs table; a
/// new one is created with the table.
std::optional<Connection> Connect(const fs::path& file, bool existed, Failure& failure) {
  Connection connection;
  int flags = SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
  connection.db = OpenFile(file, flags, failure);
  sqlite3* db = connection.db.get();
  if (!db) return std::nullopt;
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = {"the file cannot be written", false};
    return std::nullopt;
  }
  if (existed && !PassesQuickCheck(db, failure)) return std::nullopt;
  std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", failure);
  if (!mode) return std::nullopt;
  if (*mode != "wal") {
    failure = {"cannot switch to WAL mode, still " + *mode, false};
    return std::nullopt;
  }
  if (!Run(db, "PRAGMA synchronous=FULL", failure)) return std::nullopt;
  if (!existed &&
      !Run(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID",
           failure)) {
    return std::nullopt;
  }
  if (!LoadValues(db, connection.values, failure)) return std::nullopt;
  if (!PrepareStatements(db, connection.statements, failure)) return std::nullopt;
  return connection;
}

/// Moves a damaged file aside, puts the newest good backup in its place and opens that, or a
/// new empty file when no backup is good. Writes the one log line about it.
std::optional<Connection> Recover(const fs::path& file, const Failure& damage, Failure& failure) {
  std::string error;
  std::optional<fs::path> aside = MoveAside(file, error);
  if (!aside) {
    failure = {fmt::format("it is damaged ({}) and cannot be moved aside ({})", damage.reason, error), false};
    return std::nullopt;
  }
  std::string notes;
  std::optional<int> restored = RestoreNewestGoodBackup(file, notes);
  std::string outcome = restored ? "using backup " + BackupPath(file, *restored).filename().string()
                                 : std::string("no good backup, starting from defaults");
  Log::Error(fmt::format("prefs: {} is damaged ({}); moved it to {}{}; {}", file.string(), damage.reason,
                         aside->filename().string(), notes, outcome));
  return Connect(file, restored.has_value(), failure);
}

// Binds the kind and value columns of the write statement.
struct ValueBinder {
  sqlite3_stmt* statement;
  void operator()(int value) const {
    BindKind(Kind::Int);
    sqlite3_bind_int(statement, 3, value);
  }
  void operator()(float value) const {
    BindKind(Kind::Float);
    sqlite3_bind_double(statement, 3, static_cast<double>(value));  // exact: every float is a double
  }
  void operator()(const std::string& value) const {
    BindKind(Kind::Text);
    sqlite3_bind_text64(statement, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  void BindKind(Kind kind) const { sqlite3_bind_int(statement, 2, static_cast<int>(kind)); }
};

class SqlitePrefsStore final : public PrefsStore {
 public:
  SqlitePrefsStore(fs::path file, Connection&& connection, const PrefsBackupOptions& backups)
      : file(std::move(file)),
        backupOptions(backups),
        values(std::move(connection.values)),
        db(std::move(connection.db)),
        statements(std::move(connection.statements)) {}
  ~SqlitePrefsStore() override { Commit(); }

  int GetInt(const std::string& key, int defaultValue) const override { return values.Get(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) const override { return values.Get(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return values.Get(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return values.Has(key); }
  std::vector<PrefsKey> Keys() const override { return values.Keys(); }

  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }

  void Commit() override;
  bool HasPendingWrites() const override { return !pending.empty(); }

  /// Copies the live file to a new newest backup and shifts the older ones down.
  void MakeBackup();

 private:
  void Set(const std::string& key, PrefsValue value) {
    if (values.Set(key, std::move(value))) pending.insert(key);
  }
  bool WritePending(Failure& failure);
  bool WriteValue(const std::string& key, const PrefsValue& value, Failure& failure);
  void RollBack();
  bool BackupDue() const {
    std::chrono::duration<double> since = std::chrono::steady_clock::now() - lastBackup;
    return since.count() >= backupOptions.intervalSeconds;
  }

  fs::path file;
  PrefsBackupOptions backupOptions;
  PrefsValues values;
  std::unordered_set<std::string> pending;  ///< keys changed since the last commit
  Database db;
  Statements statements;  // declared after db: finalized before it closes
  std::chrono::steady_clock::time_point lastBackup = std::chrono::steady_clock::now();
  bool commitFailing = false;  ///< the last commit failed and has been logged
};

void SqlitePrefsStore::Commit() {
  if (pending.empty()) return;
  Failure failure;
  if (!WritePending(failure)) {
    // One line per run of failures: a full disk would otherwise log every frame.
    if (!commitFailing) {
      Log::Error(fmt::format("prefs: could not save {} changed values to {} ({}); they are kept and saved later",
                             pending.size(), file.string(), failure.reason));
    }
    commitFailing = true;
    return;
  }
  if (commitFailing) Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  commitFailing = false;
  pending.clear();
  if (BackupDue()) MakeBackup();
}

bool SqlitePrefsStore::WritePending(Failure& failure) {
  if (!Step(db.get(), statements.begin.get(), "begin", failure)) return false;
  for (const std::string& key : pending) {
    if (!WriteValue(key, *values.Find(key), failure)) {
      RollBack();
      return false;
    }
  }
  if (Step(db.get(), statements.commit.get(), "commit", failure)) return true;
  RollBack();
  return false;
}

bool SqlitePrefsStore::WriteValue(const std::string& key, const PrefsValue& value, Failure& failure) {
  sqlite3_stmt* write = statements.write.get();
  sqlite3_bind_text64(write, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  std::visit(ValueBinder{write}, value);
  bool written = Step(db.get(), write, "write", failure);
  sqlite3_clear_bindings(write);  // the bindings point into strings that may go away
  return written;
}

void SqlitePrefsStore::RollBack() {
  // SQLite ends the transaction itself after some errors; only an open one is rolled back.
  if (sqlite3_get_autocommit(db.get())) return;
  Failure ignored;
  Step(db.get(), statements.rollback.get(), "rollback", ignored);
}

void SqlitePrefsStore::MakeBackup() {
  // Counted from the attempt, so that a failing backup is not retried every frame.
  lastBackup = std::chrono::steady_clock::now();
  fs::path fresh = WithSuffix(file, ".bak-new");
  Failure failure;
  if (!CopyDatabase(db.get(), fresh, failure)) {
    RemoveDatabaseFiles(fresh);
    Log::Warning(fmt::format("prefs: could not back up {} ({})", file.string(), failure.reason));
    return;
  }
  std::error_code ec;
  for (int number = backupCount; number > 1 && !ec; --number) {
    fs::path newer = BackupPath(file, number - 1);
    if (fs::exists(newer, ec)) fs::rename(newer, BackupPath(file, number), ec);
  }
  if (!ec) fs::rename(fresh, BackupPath(file, 1), ec);
  if (ec) Log::Warning(fmt::format("prefs: could not rotate the backups of {} ({})", file.string(), ec.message()));
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const fs::path& folder, const PrefsBackupOptions& backups) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error(fmt::format("prefs: cannot create the folder {} ({}); preferences are kept in memory only",
                           folder.string(), ec.message()));
    return OpenInMemory();
  }
  const fs::path file = folder / fileName;
  const bool existed = fs::exists(file, ec);
  // A -wal left without its database would be replayed into the new file.
  if (!existed) RemoveDatabaseFiles(file);

  Failure failure;
  std::optional<Connection> connection = Connect(file, existed, failure);
  const bool checkedGood = connection && existed;
  if (!connection && existed && failure.fileAtFault) {
    const Failure damage = failure;
    connection = Recover(file, damage, failure);
  }
  if (!connection) {
    Log::Error(fmt::format("prefs: cannot use {} ({}); preferences are kept in memory only", file.string(),
                           failure.reason));
    return OpenInMemory();
  }
  auto store = std::make_unique<SqlitePrefsStore>(file, std::move(*connection), backups);
  if (checkedGood) store->MakeBackup();
  return store;
}
