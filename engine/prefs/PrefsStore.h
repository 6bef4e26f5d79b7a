#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// How a store on disk keeps its rotating backups (prefs.sqlite.bak1 newest … bak3 oldest) and
/// how often it tries again to write when the disk refused.
struct PrefsOpenOptions {
  /// A backup is made at open once the file has been checked good, and again by the first
  /// commit that writes after this many seconds since the last backup. 0: after every commit
  /// that writes.
  double backupIntervalSeconds = 600;
  /// While the file cannot be opened for writing (full disk, read-only folder, I/O errors), a
  /// commit with changes tries again at most this often, and once more when the store closes.
  double retrySeconds = 5;
};

/// What a stored value is.
enum class PrefsKind { Int, Float, String };

/// A stored key and the kind of its value.
struct PrefsKey {
  std::string name;
  PrefsKind kind = PrefsKind::Int;
};

/// The key/value preference store: int, float and string values under string keys, with the
/// caller's default when a key is absent (or holds a value of another kind). All values live
/// in memory, so reads never touch the disk. Writes are kept in memory and handed to the disk
/// by Commit(), which the engine calls at the end of every frame: everything set between two
/// commits reaches the disk together or not at all, and in the order of the commits. A commit
/// returns at once; Flush(), which the engine calls on pause, focus changes and quit, waits
/// for the disk.
/// No call throws. A store that cannot write says so once in the log and through CanSave(),
/// keeps working in memory, and writes its changes once the disk allows.
class PrefsStore {
 public:
  /// The store file's name inside its folder.
  static constexpr std::string_view fileName = "prefs.sqlite";

  /// Destroying a store writes what is pending.
  virtual ~PrefsStore() = default;

  /// A store that writes nothing to disk, by design (simulator, tests); it always CanSave().
  static std::unique_ptr<PrefsStore> OpenInMemory();
  /// The store file in `folder` (created with its parents when missing); never returns none.
  /// - A new store is created whole: a file without the prefs table and without backups, as
  ///   a stop during the very first start leaves, is a new store, not a damaged one.
  /// - A damaged file is moved aside to prefs.sqlite.damaged-<time>; every value that still
  ///   reads from it is kept, and only the missing ones are taken from the newest good backup.
  /// - Errors of the disk (full, I/O, read-only, locked by another copy) never count as
  ///   damage: the file stays as it is, its values are read when they can be, and changes
  ///   are kept in memory until writing works (never over a file whose values could not be
  ///   read).
  /// Each of these writes one log line.
  static std::unique_ptr<PrefsStore> OpenInFolder(const std::filesystem::path& folder,
                                                  const PrefsOpenOptions& options = {});
  /// The user's data folder: $XDG_DATA_HOME/beamora when that is an absolute path, else
  /// $HOME/.local/share/beamora (the working folder's "beamora" when HOME is not set).
  static std::filesystem::path DefaultFolder();

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  /// Every stored key with its kind, sorted by name (to copy or inspect a whole store).
  virtual std::vector<PrefsKey> Keys() const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  /// Hands every change since the last commit to the disk, to be written in one transaction
  /// after those of the earlier commits. When the write fails the changes stay pending and are
  /// tried again.
  virtual void Commit() = 0;
  /// Commits, and returns once everything committed is on disk or its write has failed (where
  /// the platform can wait: a browser's store cannot).
  virtual void Flush() = 0;
  /// Whether any change is not on disk yet.
  virtual bool HasPendingWrites() const = 0;
  /// False while changes cannot reach the disk (and will be lost if the game stops now), so
  /// that the game can tell the player; true again once a commit succeeds.
  virtual bool CanSave() const = 0;
};
