#pragma once
#include <filesystem>
#include <memory>
#include <string>

/// The key/value preference store: int, float and string values under string keys, with the
/// caller's default when a key is absent (or holds a value of another kind). Writes are kept
/// in memory and made durable by Commit(), which the engine calls at the end of every frame
/// and at once on pause and quit.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  /// A store that writes nothing to disk (simulator, tests).
  static std::unique_ptr<PrefsStore> OpenInMemory();
  /// The store file in `folder` (created when missing). A damaged file is moved aside and the
  /// newest good backup is used; a folder that cannot be used gives an in-memory store.
  /// Both cases write one log line. Never returns none.
  static std::unique_ptr<PrefsStore> OpenInFolder(const std::filesystem::path& folder);
  /// The user's data folder: $XDG_DATA_HOME/beamora, else ~/.local/share/beamora.
  static std::filesystem::path DefaultFolder();

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  /// Writes every change since the last commit in one transaction.
  virtual void Commit() = 0;
  virtual bool HasPendingWrites() const = 0;
};
