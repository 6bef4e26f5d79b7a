#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/disk/PrefsDatabase.h"
#include "engine/prefs/disk/StoreFolder.h"

namespace PrefsDisk {

/// An open store file: WAL mode, full sync, the statements prepared and the values read.
struct Connection {
  Database db;
  PrefsValues values;
  FileIdentity file;                   ///< the file it opened
  std::optional<FileIdentity> wal;     ///< its -wal, once SQLite made it
};

/// Opens an existing store file for writing: it must be a regular file, pass the check and
/// hold the prefs table. Takes the rights of others away from it.
std::optional<Connection> Connect(const std::filesystem::path& file, Failure& failure);

/// Whether a store without a connection may open its file for writing later.
enum class Reattach {
  Allowed,  ///< its values came from the file (or there was none): its changes may be written
  Never,    ///< the file's values could not be read: writing would overwrite them
};

/// The store's file as its writer sees it: the connection, the tries to open the file again
/// while it cannot be written, a new file when it went while the game ran, and the backups.
/// It keeps every value the file holds, so that it can write them all to a new file. Used by
/// one thread at a time: the store's while it opens, then the write queue's.
class StoreWriter {
 public:
  /// A file open for writing; `backUpNow` makes a backup at once.
  StoreWriter(std::filesystem::path file, const PrefsOpenOptions& options, Connection&& connection, bool backUpNow);
  /// A file that cannot be written now. `values` are what the game starts from; `readFrom` is
  /// the file they were read from, which later writes go to as long as it is still there.
  StoreWriter(std::filesystem::path file, const PrefsOpenOptions& options, const PrefsValues& values,
              std::optional<FileIdentity> readFrom, Reattach reattach);

  /// Writes `changes` in one transaction; false when they could not be written. With no
  /// changes it only sees that the file is still in place, writing a new one when it is not.
  bool Write(const PrefsChanges& changes, bool lastTry);
  /// False while changes cannot reach the disk; read from any thread.
  bool CanSave() const { return canSave.load(std::memory_order_relaxed); }

 private:
  using Clock = std::chrono::steady_clock;

  void Adopt(Connection&& connection);
  bool Attach();
  /// The file at the store's name is not the one the values belong to: it was deleted or
  /// replaced.
  bool FileIsGone() const;
  /// Makes the name free for a new file, moving a replacement aside; false when it cannot.
  bool FreeName();
  bool BackupDue() const;
  /// Whether the file holds fewer of the progress keys than the newest backup.
  bool HoldsLessProgressThanBackup() const;
  void BackUp();

  std::filesystem::path file;
  PrefsOpenOptions options;
  Database db;                               ///< none while the file cannot be written
  PrefsValues fileValues;                    ///< what the file holds (or will, once it can be written)
  std::optional<FileIdentity> identity;      ///< the file those values belong to
  std::optional<FileIdentity> walIdentity;   ///< its -wal
  Reattach reattach = Reattach::Allowed;
  Clock::time_point nextAttach;  ///< the next try to open the file for writing
  Clock::time_point lastBackup = Clock::now();
  bool commitFailing = false;  ///< the last write failed and has been logged
  bool toldNoBackup = false;   ///< a backup was left out for holding less progress, and logged
  bool toldReplaced = false;   ///< a replacement that cannot be moved aside has been logged
  std::atomic<bool> canSave;
};

}  // namespace PrefsDisk
