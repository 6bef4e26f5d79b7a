#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsHistory.h"

struct sqlite3;
struct sqlite3_stmt;

namespace PrefsDisk {

/// The store's history beside its file (history.sqlite): a small SQLite file of its own, so that
/// the backups do not carry it and a damaged one costs only the history. Written after the
/// store's own transaction, without a sync of its own (a crash may lose the newest points, never
/// the file). Used by one thread at a time: the store's while it opens, then the writer's.
class HistoryFile {
 public:
  /// Opens the file, making it when missing; a damaged one is replaced by an empty one. None,
  /// with the reason in `error`, when the disk does not allow it.
  static std::unique_ptr<HistoryFile> Open(const std::filesystem::path& file, const HistoryBounds& bounds,
                                           std::string& error);
  /// Every point of the file, oldest first, read without writing anything; none when there is
  /// no file or it cannot be read.
  static std::vector<HistoryPoint> ReadAll(const std::filesystem::path& file);

  ~HistoryFile();
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  /// One point per mark holding `values`, then the points beyond the bounds go, in one
  /// transaction. False, with the reason in `error`, when the disk refused it.
  bool Record(const std::vector<HistoryMark>& marks, const PrefsChanges& values, std::string& error);
  /// The time of the newest point of `kind` the file holds.
  std::optional<int64_t> NewestTime(HistoryKind kind) const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  HistoryFile(std::unique_ptr<sqlite3, Closer> db, const HistoryBounds& bounds);
  bool LoadSizes(std::string& error);
  /// Deletes the points `ids` (sorted) inside the open transaction and drops them from `kept`.
  bool Remove(sqlite3_stmt* remove, const std::vector<int64_t>& ids, std::vector<HistoryPointSize>& kept);
  /// The bytes of the file's pages in use (what it keeps once the transaction commits).
  size_t UsedBytes();
  bool Run(const char* sql, std::string& error);

  std::unique_ptr<sqlite3, Closer> db;
  HistoryBounds bounds;
  std::vector<HistoryPointSize> sizes;  ///< of every point the file holds
  int64_t nextId = 1;
};

}  // namespace PrefsDisk
