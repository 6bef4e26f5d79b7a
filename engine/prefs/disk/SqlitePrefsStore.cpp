// The preference store on disk: one SQLite file in WAL mode with full sync, plus rotating
// backups beside it, written by a thread of its own.
#include <fmt/format.h>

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
  SqlitePrefsStore(PrefsValues&& values, std::unique_ptr<StoreWriter> writer, const PrefsOpenOptions& options)
      : PrefsStoreOnValues(std::move(values)),
        writer(std::move(writer)),
        queue([file = this->writer.get()](const PrefsChanges& changes,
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
  bool CanSave() const override { return writer->CanSave(); }

 private:
  void Changed(const std::string& key) override { pending.insert(key); }

  std::unordered_set<std::string> pending;  ///< keys changed since the last commit
  std::unique_ptr<StoreWriter> writer;
  PrefsWriteQueue queue;  // last: its thread stops before the file closes
};

/// A store whose file cannot be written now: it keeps `values` and its changes in memory.
std::unique_ptr<PrefsStore> UnsavedStore(const fs::path& file, PrefsValues&& values, Reattach reattach,
                                         const PrefsOpenOptions& options) {
  return std::make_unique<SqlitePrefsStore>(std::move(values), std::make_unique<StoreWriter>(file, options, reattach),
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
  auto writer = std::make_unique<StoreWriter>(file, options, std::move(*connection), checkedGood);
  return std::make_unique<SqlitePrefsStore>(std::move(values), std::move(writer), options);
}
