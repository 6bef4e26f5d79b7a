// The preference store on disk: one SQLite file in WAL mode with full sync, plus rotating
// backups beside it, written by a thread of its own. The only file of the code base that talks to SQLite.
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/PrefsWriteQueue.h"

namespace fs = std::filesystem;

namespace {

constexpr int backupCount = 3;
constexpr int busyTimeoutMs = 2000;   // how long to wait for another copy of the game holding the lock
constexpr size_t namedKeysInLog = 12;  // a recovery's log line names at most this many keys

// What the kind column says the value column holds. Kept on disk: the numbers never change.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct ValueFree {
  void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using RawValue = std::unique_ptr<sqlite3_value, ValueFree>;

/// What is wrong when a file cannot be used.
enum class Fault {
  Disk,     ///< the disk, the folder or another program: the file itself may be fine
  Damage,   ///< the file is not a good store
  NoTable,  ///< a good database without the prefs table
};

struct Failure {
  std::string reason;
  Fault fault = Fault::Disk;
};

// Only these codes speak against the file itself. Every other one (full, I/O, read-only,
// busy, out of memory …) is about the disk or the machine, and moving a good file aside for
// it would throw away the player's progress.
Fault FaultOf(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return Fault::Damage;
    default:
      return Fault::Disk;
  }
}

Failure FailureOf(sqlite3* db, std::string_view what) {
  return {fmt::format("{}: {}", what, sqlite3_errmsg(db)), FaultOf(sqlite3_extended_errcode(db))};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }
fs::path BackupPath(const fs::path& file, int number) { return WithSuffix(file, ".bak" + std::to_string(number)); }
// Where a new or replacement store is built before it takes the file's place in one rename.
fs::path FreshPath(const fs::path& file) { return WithSuffix(file, ".new"); }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The database file and whatever SQLite keeps beside it.
void RemoveDatabaseFiles(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, side), ignored);
}

// Makes a rename in the folder durable: without it a crash could bring back the old name.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Rename(const fs::path& from, const fs::path& to, Failure& failure) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    failure = {fmt::format("renaming {}: {}", from.filename().string(), ec.message()), Fault::Disk};
    return false;
  }
  SyncFolder(to.parent_path());
  return true;
}

Database OpenFile(const std::string& path, int flags, Failure& failure) {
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

// A read-only view that ignores locks and the -wal: only for a file that cannot even be read
// the usual way (no room for the shared-memory file, a read-only file system) and whose -wal
// holds nothing.
Database OpenImmutable(const fs::path& file, Failure& failure) {
  std::string uri = "file:";
  for (char ch : fs::absolute(file).string()) {
    if (ch == '%' || ch == '?' || ch == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(ch));
    else uri += ch;
  }
  return OpenFile(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, failure);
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
  failure = {"quick_check: " + *result, Fault::Damage};
  return false;
}

/// Whether the file holds the prefs table with the columns the store reads.
bool HasPrefsTable(sqlite3* db, Failure& failure) {
  std::optional<std::string> table =
      QueryText(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", failure);
  if (!table) return false;
  if (table->empty()) {
    failure = {"it has no prefs table", Fault::NoTable};
    return false;
  }
  if (Prepare(db, "SELECT key, kind, value FROM prefs LIMIT 0", failure)) return true;
  failure.fault = Fault::Damage;  // a prefs table of another shape
  return false;
}

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID";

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

/// Creates a new, empty store at `file` in one step: the table is made in a file beside it,
/// which then takes the name. A stop at any moment leaves either no store or a whole one.
bool CreateStore(const fs::path& file, Failure& failure) {
  const fs::path fresh = FreshPath(file);
  RemoveDatabaseFiles(fresh);
  {
    Database db = OpenFile(fresh.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
    if (!db || !Run(db.get(), createTable, failure)) {
      db.reset();
      RemoveDatabaseFiles(fresh);
      return false;
    }
  }
  return Rename(fresh, file, failure);
}

/// Whether `file` opens, passes the check and holds the table (a hot journal beside it is
/// rolled back on the way).
bool IsWholeStore(const fs::path& file) {
  Failure ignored;
  Database db = OpenFile(file.string(), SQLITE_OPEN_READWRITE, ignored);
  return db && PassesQuickCheck(db.get(), ignored) && HasPrefsTable(db.get(), ignored);
}

/// A replacement built before a stop: when the store file is gone it was finished and about
/// to take its place, so it does now; otherwise it is left over and removed.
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

/// Copies the whole database behind `source` into a new file `to`. The copy is switched to a
/// rollback journal so that it is one self-contained file with no -wal beside it.
bool CopyDatabase(sqlite3* source, const fs::path& to, Failure& failure) {
  RemoveDatabaseFiles(to);
  Database dest = OpenFile(to.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
  if (!dest) return false;
  sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", source, "main");
  if (!backup) {
    failure = FailureOf(dest.get(), "backup");
    return false;
  }
  int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    failure = {fmt::format("backup: {}", sqlite3_errstr(rc)), FaultOf(rc)};
    return false;
  }
  return Run(dest.get(), "PRAGMA journal_mode=DELETE", failure);
}

bool CopyIfGood(const fs::path& backup, const fs::path& to, Failure& failure) {
  Database source = OpenFile(backup.string(), SQLITE_OPEN_READONLY, failure);
  return source && PassesQuickCheck(source.get(), failure) && HasPrefsTable(source.get(), failure) &&
         CopyDatabase(source.get(), to, failure);
}

bool AnyBackup(const fs::path& file) {
  for (int number = 1; number <= backupCount; ++number) {
    if (Exists(BackupPath(file, number))) return true;
  }
  return false;
}

/// Copies the newest backup that passes the check to `to` and returns its number. `notes`
/// gathers why newer backups were passed over.
std::optional<int> CopyNewestGoodBackup(const fs::path& file, const fs::path& to, std::string& notes) {
  for (int number = 1; number <= backupCount; ++number) {
    fs::path backup = BackupPath(file, number);
    if (!Exists(backup)) continue;
    Failure failure;
    if (CopyIfGood(backup, to, failure)) return number;
    RemoveDatabaseFiles(to);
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

/// One row as it lies in the file, whatever its kind, so that rows of kinds a newer build
/// wrote survive a recovery too.
struct RawRow {
  int kind = 0;
  RawValue value;
};
using RawRows = std::map<std::string, RawRow>;

// Adds the rows a query gives until it ends or meets the damage.
void ReadRawRows(sqlite3* db, const char* sql, RawRows& rows) {
  Failure ignored;
  Statement query = Prepare(db, sql, ignored);
  if (!query) return;
  while (sqlite3_step(query.get()) == SQLITE_ROW) {
    rows.try_emplace(ColumnString(query.get(), 0), RawRow{sqlite3_column_int(query.get(), 1),
                                                          RawValue(sqlite3_value_dup(sqlite3_column_value(query.get(), 2)))});
  }
}

/// Every row of a damaged file that still reads: a scan from each end stops at the damage,
/// and keys that `alsoLookUp` names are looked up one by one, which reaches rows behind it.
RawRows ReadWhatStillReads(const fs::path& file, const std::vector<std::string>& alsoLookUp) {
  RawRows rows;
  Failure ignored;
  Database db = OpenFile(file.string(), SQLITE_OPEN_READONLY, ignored);
  if (!db) return rows;
  ReadRawRows(db.get(), "SELECT key, kind, value FROM prefs ORDER BY key", rows);
  ReadRawRows(db.get(), "SELECT key, kind, value FROM prefs ORDER BY key DESC", rows);
  Statement lookUp = Prepare(db.get(), "SELECT key, kind, value FROM prefs WHERE key = ?1", ignored);
  if (!lookUp) return rows;
  for (const std::string& key : alsoLookUp) {
    if (rows.contains(key)) continue;
    sqlite3_bind_text64(lookUp.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(lookUp.get()) == SQLITE_ROW) {
      rows.try_emplace(key, RawRow{sqlite3_column_int(lookUp.get(), 1),
                                   RawValue(sqlite3_value_dup(sqlite3_column_value(lookUp.get(), 2)))});
    }
    sqlite3_reset(lookUp.get());
  }
  return rows;
}

std::vector<std::string> KeysOf(const fs::path& file) {
  std::vector<std::string> keys;
  Failure ignored;
  Database db = OpenFile(file.string(), SQLITE_OPEN_READONLY, ignored);
  if (!db) return keys;
  Statement query = Prepare(db.get(), "SELECT key FROM prefs", ignored);
  while (query && sqlite3_step(query.get()) == SQLITE_ROW) keys.push_back(ColumnString(query.get(), 0));
  return keys;
}

bool WriteRawRows(const fs::path& file, const RawRows& rows, Failure& failure) {
  Database db = OpenFile(file.string(), SQLITE_OPEN_READWRITE, failure);
  if (!db || !Run(db.get(), "BEGIN IMMEDIATE", failure)) return false;
  Statement write = Prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", failure);
  if (!write) return false;
  for (const auto& [key, row] : rows) {
    sqlite3_bind_text64(write.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(write.get(), 2, row.kind);
    sqlite3_bind_value(write.get(), 3, row.value.get());
    if (!Step(db.get(), write.get(), "write", failure)) return false;
  }
  return Run(db.get(), "COMMIT", failure);
}

std::string NamedKeys(const std::vector<std::string>& keys) {
  std::string names;
  for (size_t i = 0; i < keys.size() && i < namedKeysInLog; ++i) names += (i ? ", " : "") + keys[i];
  if (keys.size() > namedKeysInLog) names += fmt::format(" and {} more", keys.size() - namedKeysInLog);
  return names;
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

/// Opens an existing store file for writing: it must be a regular file, pass the check and
/// hold the prefs table.
std::optional<Connection> Connect(const fs::path& file, Failure& failure) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    failure = {ec ? ec.message() : "it is not a regular file", ec ? Fault::Disk : Fault::Damage};
    return std::nullopt;
  }
  Connection connection;
  connection.db = OpenFile(file.string(), SQLITE_OPEN_READWRITE, failure);
  sqlite3* db = connection.db.get();
  if (!db) return std::nullopt;
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = {"the file cannot be written", Fault::Disk};
    return std::nullopt;
  }
  if (!PassesQuickCheck(db, failure)) return std::nullopt;
  std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", failure);
  if (!mode) return std::nullopt;
  if (*mode != "wal") {
    failure = {"cannot switch to WAL mode, still " + *mode, Fault::Disk};
    return std::nullopt;
  }
  if (!Run(db, "PRAGMA synchronous=FULL", failure)) return std::nullopt;
  if (!HasPrefsTable(db, failure)) return std::nullopt;
  if (!LoadValues(db, connection.values, failure)) return std::nullopt;
  if (!PrepareStatements(db, connection.statements, failure)) return std::nullopt;
  return connection;
}

/// The values of a file that cannot be opened for writing, read without writing anything.
bool ReadValuesOnly(const fs::path& file, PrefsValues& values, Failure& failure) {
  Database db = OpenFile(file.string(), SQLITE_OPEN_READONLY, failure);
  if (db && LoadValues(db.get(), values, failure)) return true;
  // Without the shared-memory file the -wal cannot be read; one that holds nothing (SQLite
  // makes it on the first try) misses nothing.
  std::error_code ec;
  const uintmax_t walSize = fs::file_size(WithSuffix(file, "-wal"), ec);
  if (!ec && walSize > 0) return false;
  values = {};
  db = OpenImmutable(file, failure);
  return db && LoadValues(db.get(), values, failure);
}

/// Builds the replacement of a damaged file: the newest good backup, with every row that
/// still reads from the damaged file on top. Then the damaged file is moved aside and the
/// replacement takes its name. Writes the one log line about it.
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
  std::optional<fs::path> aside = MoveAside(file, error);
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

/// Whether a store without a connection may open its file for writing later.
enum class Reattach {
  Allowed,  ///< its values came from the file (or there was none): its changes may be written
  Never,    ///< the file's values could not be read: writing would overwrite them
};

/// The store's file as its writer sees it: the connection, the tries to open the file again
/// while it cannot be written, and the backups. Used by one thread at a time: the store's
/// while it opens, then the write queue's.
class StoreFile {
 public:
  /// A file open for writing; `backUpNow` makes a backup at once.
  StoreFile(fs::path file, const PrefsOpenOptions& options, Connection&& connection, bool backUpNow)
      : file(std::move(file)),
        options(options),
        db(std::move(connection.db)),
        statements(std::move(connection.statements)),
        canSave(true) {
    if (backUpNow) MakeBackup();
  }
  /// A file that cannot be written now.
  StoreFile(fs::path file, const PrefsOpenOptions& options, Reattach reattach)
      : file(std::move(file)), options(options), reattach(reattach), canSave(false) {
    nextAttach = Clock::now() + Seconds(options.retrySeconds);
  }

  /// Writes `changes` in one transaction; false when they could not be written.
  bool Write(const PrefsChanges& changes, bool lastTry);
  /// False while changes cannot reach the disk; read from any thread.
  bool CanSave() const { return canSave.load(std::memory_order_relaxed); }

 private:
  using Clock = std::chrono::steady_clock;
  static Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  bool Attach();
  bool WriteAll(const PrefsChanges& changes, Failure& failure);
  bool WriteValue(const std::string& key, const PrefsValue& value, Failure& failure);
  void RollBack();
  /// Copies the live file to a new newest backup and shifts the older ones down.
  void MakeBackup();
  bool BackupDue() const { return Clock::now() - lastBackup >= Seconds(options.backupIntervalSeconds); }

  fs::path file;
  PrefsOpenOptions options;
  Database db;            ///< none while the file cannot be written
  Statements statements;  // declared after db: finalized before it closes
  Reattach reattach = Reattach::Allowed;
  Clock::time_point nextAttach;  ///< the next try to open the file for writing
  Clock::time_point lastBackup = Clock::now();
  bool commitFailing = false;  ///< the last write failed and has been logged
  std::atomic<bool> canSave;
};

bool StoreFile::Attach() {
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
  statements = std::move(connection->statements);
  Log::Info(fmt::format("prefs: saving to {} works again", file.string()));
  return true;
}

bool StoreFile::Write(const PrefsChanges& changes, bool lastTry) {
  if (lastTry) nextAttach = {};  // one last try, whenever the previous one was
  if (!db && !Attach()) return false;
  Failure failure;
  if (!WriteAll(changes, failure)) {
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
  if (BackupDue()) MakeBackup();
  return true;
}

bool StoreFile::WriteAll(const PrefsChanges& changes, Failure& failure) {
  if (!Step(db.get(), statements.begin.get(), "begin", failure)) return false;
  for (const auto& [key, value] : changes) {
    if (!WriteValue(key, value, failure)) {
      RollBack();
      return false;
    }
  }
  if (Step(db.get(), statements.commit.get(), "commit", failure)) return true;
  RollBack();
  return false;
}

bool StoreFile::WriteValue(const std::string& key, const PrefsValue& value, Failure& failure) {
  sqlite3_stmt* write = statements.write.get();
  sqlite3_bind_text64(write, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  std::visit(ValueBinder{write}, value);
  bool written = Step(db.get(), write, "write", failure);
  sqlite3_clear_bindings(write);  // the bindings point into strings that may go away
  return written;
}

void StoreFile::RollBack() {
  // SQLite ends the transaction itself after some errors; only an open one is rolled back.
  if (sqlite3_get_autocommit(db.get())) return;
  Failure ignored;
  Step(db.get(), statements.rollback.get(), "rollback", ignored);
}

void StoreFile::MakeBackup() {
  // Counted from the attempt, so that a failing backup is not retried every frame.
  lastBackup = Clock::now();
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

/// The store on disk: values live in memory for the game's reads; each commit hands the
/// frame's changes to a writer thread, which writes them to the file in one transaction.
class SqlitePrefsStore final : public PrefsStoreOnValues {
 public:
  SqlitePrefsStore(PrefsValues&& values, std::unique_ptr<StoreFile> storeFile, const PrefsOpenOptions& options)
      : PrefsStoreOnValues(std::move(values)),
        storeFile(std::move(storeFile)),
        queue([file = this->storeFile.get()](const PrefsChanges& changes,
                                             bool lastTry) { return file->Write(changes, lastTry); },
              options.retrySeconds) {}
  ~SqlitePrefsStore() override { Commit(); }  // the queue then makes its last try

  void Commit() override {
    if (pending.empty()) return;
    PrefsChanges changes;
    changes.reserve(pending.size());
    for (const std::string& key : pending) changes.emplace(key, *values.Find(key));
    pending.clear();
    queue.Hand(std::move(changes));
  }
  void Flush() override {
    Commit();
    queue.Wait();
  }
  bool HasPendingWrites() const override { return !pending.empty() || queue.HasUnwritten(); }
  bool CanSave() const override { return storeFile->CanSave(); }

 private:
  void Changed(const std::string& key) override { pending.insert(key); }

  std::unordered_set<std::string> pending;  ///< keys changed since the last commit
  std::unique_ptr<StoreFile> storeFile;
  PrefsWriteQueue queue;  // last: its thread stops before the file closes
};
/// A store whose file cannot be written now: it keeps `values` and its changes in memory.
std::unique_ptr<PrefsStore> UnsavedStore(const fs::path& file, PrefsValues&& values, Reattach reattach,
                                         const PrefsOpenOptions& options) {
  return std::make_unique<SqlitePrefsStore>(std::move(values), std::make_unique<StoreFile>(file, options, reattach),
                                            options);
}

/// The store for a file that cannot be written now: its values when they read, else none and
/// never a write over it. Writes the one log line about it.
std::unique_ptr<PrefsStore> OpenUnsaved(const fs::path& file, const Failure& why, const PrefsOpenOptions& options) {
  PrefsValues values;
  Failure readFailure;
  if (ReadValuesOnly(file, values, readFailure)) {
    Log::Error(fmt::format("prefs: progress cannot be saved to {} ({}); the saved progress is shown and changes "
                           "are kept in memory until saving works again",
                           file.string(), why.reason));
    return UnsavedStore(file, std::move(values), Reattach::Allowed, options);
  }
  Log::Error(fmt::format("prefs: {} can be neither written ({}) nor read ({}); it is kept as it is, and this "
                         "session starts from defaults, kept in memory and not saved",
                         file.string(), why.reason, readFailure.reason));
  return UnsavedStore(file, PrefsValues{}, Reattach::Never, options);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const fs::path& folder, const PrefsOpenOptions& options) {
  const fs::path file = folder / fileName;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error(fmt::format("prefs: cannot create the folder {} ({}); progress cannot be saved and is kept in memory "
                           "until it can",
                           folder.string(), ec.message()));
    return UnsavedStore(file, PrefsValues{}, Reattach::Allowed, options);
  }
  SettleFreshFile(file);
  Failure failure;
  const bool existed = Exists(file);
  if (!existed) {
    // A -wal left without its database would be replayed into the new file.
    RemoveDatabaseFiles(file);
    if (!CreateStore(file, failure)) {
      Log::Error(fmt::format("prefs: cannot create {} ({}); progress cannot be saved and is kept in memory until it "
                             "can",
                             file.string(), failure.reason));
      return UnsavedStore(file, PrefsValues{}, Reattach::Allowed, options);
    }
  }

  std::optional<Connection> connection = Connect(file, failure);
  bool checkedGood = connection && existed;
  if (!connection && failure.fault == Fault::NoTable && !AnyBackup(file)) {
    // What a stop during the very first start of an older build leaves: nothing to lose.
    Log::Warning(fmt::format("prefs: {} {}, and there is no backup; starting a new store", file.string(),
                             failure.reason));
    RemoveDatabaseFiles(file);
    if (CreateStore(file, failure)) connection = Connect(file, failure);
  } else if (!connection && failure.fault != Fault::Disk) {
    const Failure damage = failure;
    if (Recover(file, damage, failure)) connection = Connect(file, failure);
    checkedGood = false;
  }
  if (!connection) return OpenUnsaved(file, failure, options);
  PrefsValues values = std::move(connection->values);
  auto storeFile = std::make_unique<StoreFile>(file, options, std::move(*connection), checkedGood);
  return std::make_unique<SqlitePrefsStore>(std::move(values), std::move(storeFile), options);
}
