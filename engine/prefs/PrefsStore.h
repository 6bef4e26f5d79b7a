#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// How a store on disk keeps its rotating backups (prefs.sqlite.bak1 newest … bak3 oldest).
struct PrefsBackupOptions {
  /// A backup is made at open once the file has been checked good, and again by the first
  /// commit that writes after this many seconds since the last backup. 0: after every commit
  /// that writes.
  double intervalSeconds = 600;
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
/// in memory, so reads never touch the disk. Writes are kept in memory and made durable by
/// Commit(), which the engine calls at the end of every frame and at once on pause and quit.
/// No call throws; a store that cannot write logs why and keeps working in memory.
class PrefsStore {
 public:
  /// The store file's name inside its folder.
  static constexpr std::string_view fileName = "prefs.sqlite";

  /// Destroying a store commits what is pending.
  virtual ~PrefsStore() = default;

  /// A store that writes nothing to disk (simulator, tests).
  static std::unique_ptr<PrefsStore> OpenInMemory();
  /// The store file in `folder` (created with its parents when missing). A damaged file is
  /// moved aside and the newest good backup is used; a folder that cannot be used gives an
  /// in-memory store. Both cases write one log line. Never returns none.
  static std::unique_ptr<PrefsStore> OpenInFolder(const std::filesystem::path& folder,
                                                  const PrefsBackupOptions& backups = {});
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

  /// Writes every change since the last commit in one transaction. When that fails the
  /// changes stay pending and the next commit tries again.
  virtual void Commit() = 0;
  virtual bool HasPendingWrites() const = 0;
};
