#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/disk/PrefsDatabase.h"

namespace PrefsDisk {

/// An open store file: WAL mode, full sync, the statements prepared and the values read.
struct Connection {
  Database db;
  PrefsValues values;
};

/// Opens an existing store file for writing: it must be a regular file, pass the check and
/// hold the prefs table.
std::optional<Connection> Connect(const std::filesystem::path& file, Failure& failure);

/// Whether a store without a connection may open its file for writing later.
enum class Reattach {
  Allowed,  ///< its values came from the file (or there was none): its changes may be written
  Never,    ///< the file's values could not be read: writing would overwrite them
};

/// The store's file as its writer sees it: the connection, the tries to open the file again
/// while it cannot be written, and the backups. Used by one thread at a time: the store's
/// while it opens, then the write queue's.
class StoreWriter {
 public:
  /// A file open for writing; `backUpNow` makes a backup at once.
  StoreWriter(std::filesystem::path file, const PrefsOpenOptions& options, Connection&& connection, bool backUpNow);
  /// A file that cannot be written now.
  StoreWriter(std::filesystem::path file, const PrefsOpenOptions& options, Reattach reattach);

  /// Writes `changes` in one transaction; false when they could not be written.
  bool Write(const PrefsChanges& changes, bool lastTry);
  /// False while changes cannot reach the disk; read from any thread.
  bool CanSave() const { return canSave.load(std::memory_order_relaxed); }

 private:
  using Clock = std::chrono::steady_clock;

  bool Attach();
  bool BackupDue() const;

  std::filesystem::path file;
  PrefsOpenOptions options;
  Database db;  ///< none while the file cannot be written
  Reattach reattach = Reattach::Allowed;
  Clock::time_point nextAttach;  ///< the next try to open the file for writing
  Clock::time_point lastBackup = Clock::now();
  bool commitFailing = false;  ///< the last write failed and has been logged
  std::atomic<bool> canSave;
};

}  // namespace PrefsDisk
