#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsValues.h"

struct sqlite3;
struct sqlite3_value;

/// The store on disk: one SQLite file holding the prefs table, with rotating backups beside it.
namespace PrefsDisk {

/// What is wrong when a file cannot be used.
enum class Fault {
  Disk,     ///< the disk, the folder or another program: the file itself may be fine
  Damage,   ///< the file is not a good store
  NoTable,  ///< a good database without the prefs table
};

/// Why a file could not be used, for the log.
struct Failure {
  std::string reason;
  Fault fault = Fault::Disk;
};

/// How a file is opened.
enum class Access {
  ReadOnly,   ///< reads only; the file must exist
  ReadWrite,  ///< the file must exist
  Create,     ///< reads and writes, made when missing
  /// Reads only, ignoring locks and the -wal: only for a file that cannot even be read the
  /// usual way (no room for the shared-memory file, a read-only file system) and whose -wal
  /// holds nothing.
  Immutable,
};

struct RawValueFree {
  void operator()(sqlite3_value* value) const;
};

/// One row as it lies in the file, whatever its kind, so that rows of kinds a newer build
/// wrote survive a recovery too.
struct RawRow {
  int kind = 0;
  std::unique_ptr<sqlite3_value, RawValueFree> value;
};
using RawRows = std::map<std::string, RawRow>;

/// What looking up one key of a damaged file found.
enum class LookUp {
  Found,       ///< its row reads
  Absent,      ///< the file has no such row: the search reached where it would be
  Unreadable,  ///< the search met the damage
};

/// One SQLite connection to a store file and what the store does with it. The only code of
/// the game that talks to SQLite.
class Database {
 public:
  Database();
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  /// None, with the reason in `failure`, when the file cannot be opened.
  static Database Open(const std::filesystem::path& file, Access access, Failure& failure);
  explicit operator bool() const { return db != nullptr; }

  /// Whether SQLite opened the file read-only though writing was asked for.
  bool IsReadOnly() const;
  bool PassesQuickCheck(Failure& failure);
  /// Whether the file holds the prefs table with the columns the store reads.
  bool HasPrefsTable(Failure& failure);
  /// Creates the prefs table holding `values`, in one transaction: a stop on the way leaves a
  /// file without the table, never one with some of the values.
  bool CreateTable(const PrefsChanges& values, Failure& failure);
  /// Write-ahead log with full sync, the log kept small (see the .cpp).
  bool UseWal(Failure& failure);
  /// Adds every value of the table to `values`; rows of kinds this build does not know are
  /// left out (with a warning).
  bool LoadValues(PrefsValues& values, Failure& failure);
  /// Every key of the table (none when it cannot be read).
  std::vector<std::string> Keys();

  /// Adds the rows of a damaged file that a scan from each end reads before it meets the damage.
  void ReadRowsFromBothEnds(RawRows& rows);
  /// Looks `key` up on its own, which reaches rows behind the damage; adds its row when found.
  LookUp LookUpRow(const std::string& key, RawRows& rows);
  /// Writes `rows` over the rows of the same keys and deletes the rows of `removed`, in one
  /// transaction.
  bool WriteRawRows(const RawRows& rows, const std::vector<std::string>& removed, Failure& failure);

  /// Copies the whole database into a new file `to`, one self-contained file with no -wal.
  bool CopyTo(const std::filesystem::path& to, Failure& failure);

  /// Prepares the statements of WriteChanges once.
  bool PrepareWrites(Failure& failure);
  /// Writes `changes` in one transaction; on failure nothing of them is written.
  bool WriteChanges(const PrefsChanges& changes, Failure& failure);

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  struct Writes;
  bool Run(const char* sql, Failure& failure);
  std::optional<std::string> QueryText(const char* sql, Failure& failure);
  void RollBack();

  std::unique_ptr<sqlite3, Closer> db;
  std::unique_ptr<Writes> writes;  // declared after db: finalized before it closes
};

}  // namespace PrefsDisk
