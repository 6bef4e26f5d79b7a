#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// How a store on disk keeps its rotating backups (prefs.sqlite.bak1 newest … bak3 oldest), how
/// often it tries again to write when the disk refused, and which values belong together.
struct PrefsOpenOptions {
  /// A backup is made at open once the file has been checked good, and again by the first
  /// commit that writes after this many seconds since the last backup. 0: after every commit
  /// that writes.
  double backupIntervalSeconds = 600;
  /// While the file cannot be opened for writing (full disk, read-only folder, I/O errors), a
  /// commit with changes tries again at most this often, and once more when the store closes.
  double retrySeconds = 5;
  /// The keys that together make up the player's progress (the game knows them, the store does
  /// not). They are always taken from one source: a store whose file is damaged keeps them when
  /// all of them still read, else takes all of them from the newest backup that holds them,
  /// never some from each; other values may come value by value. A store that holds fewer of
  /// them than the newest backup is never rotated over the backups. Empty: every value stands
  /// on its own.
  std::vector<std::string> progressKeys;
};

/// Where the values a store opened with came from, so that the game can tell the player.
enum class PrefsSource {
  Saved,       ///< the store's own saved values (none yet on a first start)
  Backup,      ///< a backup, because the saved progress was missing or damaged
  Defaults,    ///< the saved progress was damaged and no backup holds it: the game starts over
  Unreadable,  ///< the saved progress cannot be read now; it is kept as it is and nothing is saved
};

/// Where the values came from and, for a backup, when it was made.
struct PrefsOrigin {
  PrefsSource source = PrefsSource::Saved;
  std::chrono::system_clock::time_point backupTime;  ///< Backup: when that backup was made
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
  /// The store file in `folder` (created with its parents, only the player may enter them, when
  /// missing); never returns none. The store and its backups only the player may read.
  /// - A new store is created whole: a file without the prefs table and without backups, as
  ///   a stop during the very first start leaves, is a new store, not a damaged one.
  /// - A missing file with backups beside it is restored from the newest good backup.
  /// - A damaged file is moved aside to prefs.sqlite.damaged-<time>; its values that still read
  ///   are kept, the missing ones are taken from the newest good backup, the progress keys
  ///   together from one source (see PrefsOpenOptions).
  /// - Errors of the disk (full, I/O, read-only, locked by another copy) never count as
  ///   damage: the file stays as it is, its values are read when they can be, and changes
  ///   are kept in memory until writing works (never over a file whose values could not be
  ///   read).
  /// - A file deleted or replaced while the store is open is noticed by the next write, which
  ///   writes every value to a new file (a replacement is moved aside first).
  /// Each of these writes one log line, and Origin() says where the values came from.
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
  /// Where the values came from when the store opened, until MarkOriginTold(); Saved for a
  /// store that keeps no origin.
  virtual PrefsOrigin Origin() const { return {}; }
  /// The player has been told where the values came from: Origin() says Saved from now on, so
  /// that a game started again on this store does not tell again.
  virtual void MarkOriginTold() {}
};
