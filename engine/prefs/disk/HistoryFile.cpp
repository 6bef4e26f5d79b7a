/*
 * Keeps sets of prefs values as rows of one SQLite table and holds that file to a budget. Open
 * readies the connection and LoadSizes fills sizes and nextId, which from then on mirror the table
 * in memory, so that NewestTime and the trimming need not query the rows. Record packs the values
 * once, inserts a row per mark and deletes what PointsBeyond names until UsedBytes fits, in one
 * transaction. The mirror changes only after the commit, so a failed Record leaves it as it was.
 * ReadAll stands apart, with a read-only connection of its own.
 */
#include "engine/prefs/disk/HistoryFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

// The log is folded in once it holds this many pages and cut back to this size, as the store's is.
constexpr int walCheckpointPages = 16;
constexpr int walSizeLimitBytes = 64 * 1024;
// How long a statement waits for another connection's lock. Running out of it is not damage, so
// the file stays.
constexpr int busyTimeoutMs = 2000;
// If the file is still too large after the last round, Record commits anyway; the next Record
// starts again from the full bounds.
constexpr int kShrinkRounds = 8;  // each round drops in proportion to the overshoot; a few reach the budget

// auto_vacuum must come before the table exists: freed pages then go back to the disk, so the
// file never grows beyond what the bounds keep.
constexpr const char* setUp =
    "PRAGMA auto_vacuum=FULL;"
    "CREATE TABLE IF NOT EXISTS points (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, at INTEGER NOT NULL,"
    " note TEXT NOT NULL, data BLOB NOT NULL)";

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Empty when SQLite rejects the statement, so callers test the result before stepping it.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

std::string ErrorOf(sqlite3* db, std::string_view what) { return fmt::format("{}: {}", what, sqlite3_errmsg(db)); }

// Looks at the connection's latest error, so it must be asked before another call on the
// connection replaces it.
bool IsDamage(sqlite3* db) {
  const int code = sqlite3_errcode(db);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The -wal and -shm go too: a log left behind would belong to the old database, not to the new one
// made under the same name.
void RemoveFiles(const fs::path& file) {
  std::error_code ignored;
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(file.string() + side, ignored);
}

// Takes the length from SQLite, so NULs inside packed values survive. SQLite gives a null pointer
// for NULL and for a zero-length blob; both become an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// A stored number that is not Hourly reads as Step, so an unknown kind does not make the row
// unreadable.
HistoryKind KindOf(int stored) { return stored == static_cast<int>(HistoryKind::Hourly) ? HistoryKind::Hourly : HistoryKind::Step; }

}  // namespace

void HistoryFile::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

HistoryFile::HistoryFile(std::unique_ptr<sqlite3, Closer> db, const HistoryBounds& bounds)
    : db(std::move(db)), bounds(bounds) {}

HistoryFile::~HistoryFile() = default;

std::unique_ptr<HistoryFile> HistoryFile::Open(const fs::path& file, const HistoryBounds& bounds, std::string& error) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Made before SQLite opens it, so that only the player may read it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before rc is looked at, because SQLite usually hands out a connection even when
    // opening fails, and it must be closed.
    std::unique_ptr<HistoryFile> history(new HistoryFile(std::unique_ptr<sqlite3, Closer>(raw), bounds));
    if (rc != SQLITE_OK) {
      error = ErrorOf(raw, "open");
      return nullptr;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    const std::string settings = fmt::format(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint={}; PRAGMA "
        "journal_size_limit={}",
        walCheckpointPages, walSizeLimitBytes);
    // setUp goes first: switching to WAL already writes the start of a new file, and auto_vacuum
    // would then come too late. SQLite reads the file lazily, so damage shows in these calls
    // rather than in the open.
    if (history->Run(setUp, error) && history->Run(settings.c_str(), error) && history->LoadSizes(error)) {
      return history;
    }
    if (!IsDamage(raw)) return nullptr;
    // Closes the connection before its files are removed; raw must not be used after this.
    history.reset();
    Log::Warning(fmt::format("prefs: the history {} is damaged ({}); it starts again empty", file.string(), error));
    RemoveFiles(file);
  }
  return nullptr;
}

bool HistoryFile::Run(const char* sql, std::string& error) {
  if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = ErrorOf(db.get(), sql);
  return false;
}

bool HistoryFile::LoadSizes(std::string& error) {
  sizes.clear();
  Statement rows = Prepare(db.get(), "SELECT id, kind, at, length(note) + length(data) FROM points");
  if (!rows) {
    error = ErrorOf(db.get(), "reading the history");
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sizes.push_back({sqlite3_column_int64(rows.get(), 0), KindOf(sqlite3_column_int(rows.get(), 1)),
                     sqlite3_column_int64(rows.get(), 2), static_cast<size_t>(sqlite3_column_int64(rows.get(), 3))});
  }
  if (rc != SQLITE_DONE) {
    error = ErrorOf(db.get(), "reading the history");
    return false;
  }
  // One above the highest id: rows 3 and 7 give 8, an empty table gives 1.
  nextId = 1;
  for (const HistoryPointSize& point : sizes) nextId = std::max(nextId, point.id + 1);
  return true;
}

bool HistoryFile::Record(const std::vector<HistoryMark>& marks, const PrefsChanges& values, std::string& error) {
  if (marks.empty()) return true;
  const std::string blob = PackValues(values);
  Statement insert = Prepare(db.get(), "INSERT INTO points (id, kind, at, note, data) VALUES (?1, ?2, ?3, ?4, ?5)");
  Statement remove = Prepare(db.get(), "DELETE FROM points WHERE id = ?1");
  // Both statements are prepared before the transaction begins, so a failure here leaves none
  // open. IMMEDIATE takes the write lock now, so a busy file is refused before a row is inserted.
  if (!insert || !remove || !Run("BEGIN IMMEDIATE", error)) {
    if (error.empty()) error = ErrorOf(db.get(), "preparing the history");
    return false;
  }
  std::vector<HistoryPointSize> added;
  bool written = true;
  for (const HistoryMark& mark : marks) {
    // With nextId 5, three marks get 5, 6 and 7. nextId itself moves after the commit, so a failed
    // call's ids are used again.
    const int64_t id = nextId + static_cast<int64_t>(added.size());
    sqlite3_bind_int64(insert.get(), 1, id);
    sqlite3_bind_int(insert.get(), 2, static_cast<int>(mark.kind));
    sqlite3_bind_int64(insert.get(), 3, mark.atMs);
    // SQLITE_STATIC makes no copy: the note and the blob must stay unchanged until the step is
    // done.
    sqlite3_bind_text64(insert.get(), 4, mark.note.data(), mark.note.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_blob64(insert.get(), 5, blob.data(), blob.size(), SQLITE_STATIC);
    written = sqlite3_step(insert.get()) == SQLITE_DONE;
    sqlite3_reset(insert.get());
    if (!written) break;
    added.push_back({id, mark.kind, mark.atMs, mark.note.size() + blob.size()});
  }
  // Trimming works on a copy, because a rollback brings the deleted rows back.
  std::vector<HistoryPointSize> kept = sizes;
  kept.insert(kept.end(), added.begin(), added.end());
  HistoryBounds shrinking = bounds;
  // The file's pages hold more than the values (page slack, the tables' own pages): past its
  // budget, the values' budget shrinks in proportion until the file fits.
  for (int round = 0; written && round < kShrinkRounds; ++round) {
    const std::vector<int64_t> beyond = PointsBeyond(kept, shrinking);
    written = Remove(remove.get(), beyond, kept);
    const size_t used = UsedBytes();
    // A single remaining point is not squeezed further, even when the file is over its budget.
    if (!written || used <= bounds.maxFileBytes || kept.size() <= 1) break;
    size_t values = 0;
    for (const HistoryPointSize& point : kept) values += point.bytes;
    // With 80,000 bytes of values in 125,000 used and a budget of 100,000, the next round allows
    // 64,000. Dividing first would give 0, as used is the larger here.
    shrinking.maxBytes = values * bounds.maxFileBytes / used;
  }
  if (!written || !Run("COMMIT", error)) {
    if (error.empty()) error = ErrorOf(db.get(), "writing the history");
    // SQLite ends the transaction itself after some errors, and a ROLLBACK would then fail. Its
    // result is not taken, so `error` keeps the first cause.
    if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  sizes = std::move(kept);
  nextId += static_cast<int64_t>(added.size());
  return true;
}

bool HistoryFile::Remove(sqlite3_stmt* remove, const std::vector<int64_t>& ids, std::vector<HistoryPointSize>& kept) {
  for (int64_t id : ids) {
    sqlite3_bind_int64(remove, 1, id);
    const bool removed = sqlite3_step(remove) == SQLITE_DONE;
    sqlite3_reset(remove);
    if (!removed) return false;
  }
  // The binary search is why ids must be sorted. Entries go only once all the deletes have
  // succeeded.
  std::erase_if(kept, [&](const HistoryPointSize& point) { return std::binary_search(ids.begin(), ids.end(), point.id); });
  return true;
}

size_t HistoryFile::UsedBytes() {
  const auto pragma = [this](const char* sql) {
    Statement query = Prepare(db.get(), sql);
    return query && sqlite3_step(query.get()) == SQLITE_ROW ? sqlite3_column_int64(query.get(), 0) : 0;
  };
  // Free pages go back to the disk when the transaction commits (auto_vacuum).
  const int64_t pages = pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count");
  return static_cast<size_t>(std::max<int64_t>(pages, 0) * pragma("PRAGMA page_size"));
}

std::optional<int64_t> HistoryFile::NewestTime(HistoryKind kind) const {
  std::optional<int64_t> newest;
  for (const HistoryPointSize& point : sizes) {
    // Compares every time instead of taking the last entry, since LoadSizes asks for no order and
    // a clock can be set back.
    if (point.kind == kind && (!newest || point.atMs > *newest)) newest = point.atMs;
  }
  return newest;
}

std::vector<HistoryPoint> HistoryFile::ReadAll(const fs::path& file) {
  std::vector<HistoryPoint> points;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return points;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, Closer> db(raw);
  if (rc != SQLITE_OK) return points;
  sqlite3_busy_timeout(raw, busyTimeoutMs);
  Statement rows = Prepare(raw, "SELECT id, kind, at, note, data FROM points ORDER BY id");
  // An error ends the loop like the last row does, so the points read before it are still
  // returned.
  while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
    HistoryPoint point;
    point.id = sqlite3_column_int64(rows.get(), 0);
    point.kind = KindOf(sqlite3_column_int(rows.get(), 1));
    point.atMs = sqlite3_column_int64(rows.get(), 2);
    point.note = ColumnText(rows.get(), 3);
    // A point whose values do not read is left out rather than offered half.
    if (UnpackValues(ColumnText(rows.get(), 4), point.values)) points.push_back(std::move(point));
  }
  return points;
}

}  // namespace PrefsDisk
