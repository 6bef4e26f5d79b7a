#include "engine/prefs/disk/PrefsDatabase.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

constexpr int busyTimeoutMs = 2000;  // how long to wait for another connection holding the lock
// The write-ahead log is folded into the file once it holds this many pages and then cut back
// to this size, so that saving needs a few times the store's own size on disk; SQLite's
// defaults (1,000 pages, never cut back) keep about 4 MB, which a nearly full disk lacks.
constexpr int walCheckpointPages = 16;
constexpr int walSizeLimitBytes = 64 * 1024;

// What the kind column says the value column holds. Kept on disk: the numbers never change.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* writeRow = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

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

Statement Prepare(sqlite3* db, const char* sql, Failure& failure) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    failure = FailureOf(db, sql);
    return nullptr;
  }
  return Statement(raw);
}

/// Runs a statement that returns no rows, and makes it ready for the next run.
bool Step(sqlite3* db, sqlite3_stmt* statement, std::string_view what, Failure& failure) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) failure = FailureOf(db, what);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

void BindText(sqlite3_stmt* statement, int column, const std::string& text) {
  sqlite3_bind_text64(statement, column, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnString(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length comes from column_bytes so that NULs inside a text survive.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

RawRow RawRowOf(sqlite3_stmt* row) {
  return RawRow{sqlite3_column_int(row, 1), std::unique_ptr<sqlite3_value, RawValueFree>(
                                                sqlite3_value_dup(sqlite3_column_value(row, 2)))};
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
    BindText(statement, 3, value);
  }
  void BindKind(Kind kind) const { sqlite3_bind_int(statement, 2, static_cast<int>(kind)); }
};

// A URI that names the file exactly, whatever characters its path holds.
std::string FileUri(const fs::path& file) {
  std::string uri = "file:";
  for (char ch : fs::absolute(file).string()) {
    if (ch == '%' || ch == '?' || ch == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(ch));
    else uri += ch;
  }
  return uri;
}

}  // namespace

void RawValueFree::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

/// The statements of a commit, prepared once.
struct Database::Writes {
  Statement begin, write, commit, rollback;
};

Database::Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::Open(const fs::path& file, Access access, Failure& failure) {
  std::string name = file.string();
  int flags = SQLITE_OPEN_READWRITE;
  if (access == Access::ReadOnly) flags = SQLITE_OPEN_READONLY;
  if (access == Access::Create) {
    flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Made before SQLite opens it, so that only the player may read it; SQLite gives its -wal
    // and -shm the rights of the database file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  if (access == Access::Immutable) {
    name = FileUri(file) + "?immutable=1";
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Database opened;
  opened.db.reset(raw);
  if (rc != SQLITE_OK) {
    failure = FailureOf(raw, "open");
    return Database();
  }
  sqlite3_busy_timeout(raw, busyTimeoutMs);
  return opened;
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(db.get(), "main") == 1; }

bool Database::Run(const char* sql, Failure& failure) {
  if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  failure = FailureOf(db.get(), sql);
  return false;
}

std::optional<std::string> Database::QueryText(const char* sql, Failure& failure) {
  Statement statement = Prepare(db.get(), sql, failure);
  if (!statement) return std::nullopt;
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) return ColumnString(statement.get(), 0);
  if (rc == SQLITE_DONE) return std::string();
  failure = FailureOf(db.get(), sql);
  return std::nullopt;
}

bool Database::PassesQuickCheck(Failure& failure) {
  const std::optional<std::string> result = QueryText("PRAGMA quick_check", failure);
  if (!result) return false;
  if (*result == "ok") return true;
  failure = {"quick_check: " + *result, Fault::Damage};
  return false;
}

bool Database::HasPrefsTable(Failure& failure) {
  const std::optional<std::string> table =
      QueryText("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", failure);
  if (!table) return false;
  if (table->empty()) {
    failure = {"it has no prefs table", Fault::NoTable};
    return false;
  }
  if (Prepare(db.get(), "SELECT key, kind, value FROM prefs LIMIT 0", failure)) return true;
  failure.fault = Fault::Damage;  // a prefs table of another shape
  return false;
}

bool Database::CreateTable(const PrefsChanges& values, Failure& failure) {
  if (!Run("BEGIN IMMEDIATE", failure)) return false;
  if (!Run(createTable, failure)) return false;
  Statement write = Prepare(db.get(), writeRow, failure);
  if (!write) return false;
  for (const auto& [key, value] : values) {
    BindText(write.get(), 1, key);
    std::visit(ValueBinder{write.get()}, value);
    if (!Step(db.get(), write.get(), "write", failure)) return false;
  }
  return Run("COMMIT", failure);
}

bool Database::UseWal(Failure& failure) {
  const std::optional<std::string> mode = QueryText("PRAGMA journal_mode=WAL", failure);
  if (!mode) return false;
  if (*mode != "wal") {
    failure = {"cannot switch to WAL mode, still " + *mode, Fault::Disk};
    return false;
  }
  return Run(fmt::format("PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={}",
                         walCheckpointPages, walSizeLimitBytes)
                 .c_str(),
             failure);
}

bool Database::LoadValues(PrefsValues& values, Failure& failure) {
  Statement rows = Prepare(db.get(), "SELECT key, kind, value FROM prefs", failure);
  if (!rows) return false;
  int unknown = 0;
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::optional<PrefsValue> value = ReadValue(rows.get());
    if (value) values.Set(ColumnString(rows.get(), 0), std::move(*value));
    else ++unknown;
  }
  if (rc != SQLITE_DONE) {
    failure = FailureOf(db.get(), "reading values");
    return false;
  }
  // A newer build may know more kinds; such rows are left as they are.
  if (unknown) Log::Warning(fmt::format("prefs: ignored {} values of an unknown kind", unknown));
  return true;
}

std::vector<std::string> Database::Keys() {
  std::vector<std::string> keys;
  Failure ignored;
  Statement query = Prepare(db.get(), "SELECT key FROM prefs", ignored);
  while (query && sqlite3_step(query.get()) == SQLITE_ROW) keys.push_back(ColumnString(query.get(), 0));
  return keys;
}

void Database::ReadRowsFromBothEnds(RawRows& rows) {
  for (const char* sql : {"SELECT key, kind, value FROM prefs ORDER BY key",
                          "SELECT key, kind, value FROM prefs ORDER BY key DESC"}) {
    Failure ignored;
    Statement query = Prepare(db.get(), sql, ignored);
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
      rows.try_emplace(ColumnString(query.get(), 0), RawRowOf(query.get()));
    }
  }
}

LookUp Database::LookUpRow(const std::string& key, RawRows& rows) {
  Failure ignored;
  Statement query = Prepare(db.get(), "SELECT key, kind, value FROM prefs WHERE key = ?1", ignored);
  if (!query) return LookUp::Unreadable;
  BindText(query.get(), 1, key);
  switch (sqlite3_step(query.get())) {
    case SQLITE_ROW:
      rows.insert_or_assign(key, RawRowOf(query.get()));
      return LookUp::Found;
    case SQLITE_DONE:
      return LookUp::Absent;
    default:
      return LookUp::Unreadable;
  }
}

bool Database::WriteRawRows(const RawRows& rows, const std::vector<std::string>& removed, Failure& failure) {
  if (!Run("BEGIN IMMEDIATE", failure)) return false;
  Statement write = Prepare(db.get(), writeRow, failure);
  Statement remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", failure);
  if (!write || !remove) return false;
  for (const auto& [key, row] : rows) {
    BindText(write.get(), 1, key);
    sqlite3_bind_int(write.get(), 2, row.kind);
    sqlite3_bind_value(write.get(), 3, row.value.get());
    if (!Step(db.get(), write.get(), "write", failure)) return false;
  }
  for (const std::string& key : removed) {
    BindText(remove.get(), 1, key);
    if (!Step(db.get(), remove.get(), "delete", failure)) return false;
  }
  return Run("COMMIT", failure);
}

bool Database::CopyTo(const fs::path& to, Failure& failure) {
  Database dest = Open(to, Access::Create, failure);
  if (!dest) return false;
  sqlite3_backup* backup = sqlite3_backup_init(dest.db.get(), "main", db.get(), "main");
  if (!backup) {
    failure = FailureOf(dest.db.get(), "backup");
    return false;
  }
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    failure = {fmt::format("backup: {}", sqlite3_errstr(rc)), FaultOf(rc)};
    return false;
  }
  // A rollback journal, so that the copy is one file with nothing of SQLite's beside it.
  return dest.Run("PRAGMA journal_mode=DELETE", failure);
}

bool Database::PrepareWrites(Failure& failure) {
  auto prepared = std::make_unique<Writes>();
  prepared->begin = Prepare(db.get(), "BEGIN IMMEDIATE", failure);
  prepared->write = Prepare(db.get(), writeRow, failure);
  prepared->commit = Prepare(db.get(), "COMMIT", failure);
  prepared->rollback = Prepare(db.get(), "ROLLBACK", failure);
  if (!prepared->begin || !prepared->write || !prepared->commit || !prepared->rollback) return false;
  writes = std::move(prepared);
  return true;
}

bool Database::WriteChanges(const PrefsChanges& changes, Failure& failure) {
  sqlite3* connection = db.get();
  if (!Step(connection, writes->begin.get(), "begin", failure)) return false;
  sqlite3_stmt* write = writes->write.get();
  for (const auto& [key, value] : changes) {
    BindText(write, 1, key);
    std::visit(ValueBinder{write}, value);
    const bool written = Step(connection, write, "write", failure);
    sqlite3_clear_bindings(write);  // the bindings point into strings that may go away
    if (!written) {
      RollBack();
      return false;
    }
  }
  if (Step(connection, writes->commit.get(), "commit", failure)) return true;
  RollBack();
  return false;
}

void Database::RollBack() {
  // SQLite ends the transaction itself after some errors; only an open one is rolled back.
  if (sqlite3_get_autocommit(db.get())) return;
  Failure ignored;
  Step(db.get(), writes->rollback.get(), "rollback", ignored);
}

}  // namespace PrefsDisk
