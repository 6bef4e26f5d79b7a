// The preference store on disk: one SQLite file in WAL mode with full sync, plus rotating
// backups beside it, written by a thread of its own.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/prefs/disk/PrefsWriteQueue.h"
#include "engine/prefs/disk/StoreBackups.h"
#include "engine/prefs/disk/StoreFolder.h"
#include "engine/prefs/disk/StoreRecovery.h"
#include "engine/prefs/disk/StoreWriter.h"

namespace fs = std::filesystem;
using namespace PrefsDisk;

namespace {

/// The store on disk: values live in memory for the game's reads; each commit hands the
/// frame's changes to a writer thread, which writes them to the file in one transaction.
class SqlitePrefsStore final : public PrefsStoreOnValues {
 public:
  SqlitePrefsStore(PrefsValues&& values, const PrefsOrigin& origin, std::unique_ptr<StoreWriter> writer,
                   fs::path file, const PrefsOpenOptions& options)
      : PrefsStoreOnValues(std::move(values)),
        file(std::move(file)),
        writer(std::move(writer)),
        queue([file = this->writer.get()](const PrefsChanges& changes,
                                          bool lastTry) { return file->Write(changes, lastTry); },
              options.retrySeconds) {
    this->origin = origin;
  }
  ~SqlitePrefsStore() override {
    Commit();
    // The queue's last try: what it cannot write is gone with the process.
    const PrefsChanges lost = queue.Stop();
    if (lost.empty()) return;
    std::vector<std::string> keys;
    for (const auto& [key, value] : lost) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    Log::Error(fmt::format("prefs: {} changed values could not be saved to {} and are lost: {}", keys.size(),
                           file.string(), NamedKeys(keys)));
  }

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
  bool CanSave() const override { return writer->CanSave(); }

 private:
  void Changed(const std::string& key) override { pending.insert(key); }

  fs::path file;
  std::unordered_set<std::string> pending;  ///< keys changed since the last commit
  std::unique_ptr<StoreWriter> writer;
  PrefsWriteQueue queue;  // last: its thread stops before the file closes
};

/// What a store that cannot write its file now starts from.
struct Unsaved {
  PrefsValues values;
  std::optional<FileIdentity> readFrom;  ///< the file the values were read from
  Reattach reattach = Reattach::Allowed;
  PrefsOrigin origin;
};

/// A store whose file cannot be written now: it keeps its values and changes in memory.
std::unique_ptr<PrefsStore> UnsavedStore(const fs::path& file, Unsaved&& unsaved, const PrefsOpenOptions& options) {
  auto writer = std::make_unique<StoreWriter>(file, options, unsaved.values, unsaved.readFrom, unsaved.reattach);
  return std::make_unique<SqlitePrefsStore>(std::move(unsaved.values), unsaved.origin, std::move(writer), file, options);
}

/// The store for a file that cannot be written now: its values when they read, else none and
/// never a write over it. Writes the one log line about it.
std::unique_ptr<PrefsStore> OpenUnsaved(const fs::path& file, const Failure& why, const PrefsOrigin& origin,
                                        const PrefsOpenOptions& options) {
  Unsaved unsaved;
  Failure readFailure;
  if (ReadValuesOnly(file, unsaved.values, readFailure)) {
    Log::Error(fmt::format("prefs: progress cannot be saved to {} ({}); the saved progress is shown and changes "
                           "are kept in memory until saving works again",
                           file.string(), why.reason));
    unsaved.readFrom = IdentityOf(file);
    unsaved.origin = origin;
    return UnsavedStore(file, std::move(unsaved), options);
  }
  Log::Error(fmt::format("prefs: {} can be neither written ({}) nor read ({}); it is kept as it is, and this "
                         "session starts from defaults, kept in memory and not saved",
                         file.string(), why.reason, readFailure.reason));
  unsaved.values = {};
  unsaved.reattach = Reattach::Never;
  unsaved.origin = {PrefsSource::Unreadable, {}};
  return UnsavedStore(file, std::move(unsaved), options);
}

/// The store file is missing and its newest good backup cannot be copied into its place: the
/// backup's values, kept in memory and written to a new file once the disk allows.
std::unique_ptr<PrefsStore> OpenBackupUnsaved(const fs::path& file, const GoodBackup& backup, const Failure& why,
                                              const PrefsOpenOptions& options) {
  const fs::path name = BackupPath(file, backup.number);
  Unsaved unsaved;
  Failure readFailure;
  if (ReadValuesOnly(name, unsaved.values, readFailure)) {
    Log::Error(fmt::format("prefs: {} is missing and backup {} cannot take its place ({}); its progress is shown, "
                           "kept in memory and saved once the disk allows",
                           file.string(), name.filename().string(), why.reason));
    unsaved.origin = {PrefsSource::Backup, backup.madeAt};
    return UnsavedStore(file, std::move(unsaved), options);
  }
  Log::Error(fmt::format("prefs: {} is missing and backup {} can be neither copied ({}) nor read ({}); this session "
                         "starts from defaults, kept in memory and not saved",
                         file.string(), name.filename().string(), why.reason, readFailure.reason));
  unsaved.values = {};
  unsaved.reattach = Reattach::Never;
  unsaved.origin = {PrefsSource::Unreadable, {}};
  return UnsavedStore(file, std::move(unsaved), options);
}

std::unique_ptr<PrefsStore> CannotCreate(const fs::path& what, const std::string& reason, const PrefsOrigin& origin,
                                         const fs::path& file, const PrefsOpenOptions& options) {
  Log::Error(fmt::format("prefs: cannot create {} ({}); progress cannot be saved and is kept in memory until it can",
                         what.string(), reason));
  Unsaved unsaved;
  unsaved.origin = origin;
  return UnsavedStore(file, std::move(unsaved), options);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const fs::path& folder, const PrefsOpenOptions& options) {
  const fs::path file = folder / fileName;
  std::error_code ec;
  if (!CreateFolder(folder, ec)) return CannotCreate(folder, ec.message(), {}, file, options);
  SettleFreshFile(file);
  Failure failure;
  PrefsOrigin origin;
  const bool existed = Exists(file);
  if (!existed) {
    // A -wal left without its database would be replayed into the new file.
    RemoveDatabaseFiles(file);
    if (AnyBackup(file)) {
      GoodBackup restored;
      if (!RestoreMissing(file, restored, failure)) return OpenBackupUnsaved(file, restored, failure, options);
      origin = restored.number ? PrefsOrigin{PrefsSource::Backup, restored.madeAt} : PrefsOrigin{PrefsSource::Defaults, {}};
    }
    if (!Exists(file) && !CreateStore(file, failure)) return CannotCreate(file, failure.reason, origin, file, options);
  }

  std::optional<Connection> connection = Connect(file, failure);
  // A store restored from a backup is that backup: a copy of it would push the oldest out.
  bool checkedGood = connection && existed;
  if (!connection && failure.fault == Fault::NoTable && !AnyBackup(file)) {
    // What a stop during the very first start of an older build leaves: nothing to lose.
    Log::Warning(fmt::format("prefs: {} {}, and there is no backup; starting a new store", file.string(),
                             failure.reason));
    RemoveDatabaseFiles(file);
    if (CreateStore(file, failure)) connection = Connect(file, failure);
  } else if (!connection && failure.fault != Fault::Disk) {
    const Failure damage = failure;
    if (Recover(file, damage, options.progressKeys, origin, failure)) connection = Connect(file, failure);
    checkedGood = false;
  }
  if (!connection) return OpenUnsaved(file, failure, origin, options);
  PrefsValues values = std::move(connection->values);
  auto writer = std::make_unique<StoreWriter>(file, options, Connection{std::move(connection->db), values,
                                                                        connection->file, connection->wal},
                                              checkedGood);
  return std::make_unique<SqlitePrefsStore>(std::move(values), origin, std::move(writer), file, options);
}
