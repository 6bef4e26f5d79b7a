#pragma once
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValue.h"

/// The values of a store as the game reads them, kept in memory by every store.
class PrefsValues {
 public:
  /// The value under `key` when it holds a T, else `fallback`.
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  bool Has(const std::string& key) const { return values.contains(key); }
  /// Every key with its kind, sorted by name.
  std::vector<PrefsKey> Keys() const;
  /// None when the key is absent.
  const PrefsValue* Find(const std::string& key) const;
  /// Every value, in no order.
  const PrefsChanges& All() const { return values; }

  /// Returns false when the key already held this very value (same kind, same bits), so
  /// that the caller has nothing to write.
  bool Set(const std::string& key, PrefsValue value);

 private:
  PrefsChanges values;
};

/// A store whose reads and writes work on the values it keeps in memory, as every store's do;
/// each store decides what a changed key means for its disk.
class PrefsStoreOnValues : public PrefsStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const final { return values.Get(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) const final { return values.Get(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const final {
    return values.Get(key, defaultValue);
  }
  bool HasKey(const std::string& key) const final { return values.Has(key); }
  PrefsOrigin Origin() const final { return origin; }
  void MarkOriginTold() final { origin = {}; }
  std::vector<PrefsKey> Keys() const final { return values.Keys(); }

  void SetInt(const std::string& key, int value) final { Set(key, value); }
  void SetFloat(const std::string& key, float value) final { Set(key, value); }
  // The text a key already holds is not copied again: the game saves its long slot strings
  // every second, mostly unchanged.
  void SetString(const std::string& key, const std::string& value) final {
    const PrefsValue* held = values.Find(key);
    const std::string* text = held ? std::get_if<std::string>(held) : nullptr;
    if (!text || *text != value) Set(key, value);
  }

  void MarkHistory(HistoryMark mark) final {
    NoteNewest(mark.kind, mark.atMs);
    marks.push_back(std::move(mark));
  }
  std::optional<int64_t> NewestHistoryTime(HistoryKind kind) const final { return newest[static_cast<size_t>(kind)]; }

 protected:
  explicit PrefsStoreOnValues(PrefsValues values = {}) : values(std::move(values)) {}
  /// `key` now holds another value than before.
  virtual void Changed(const std::string& key) = 0;

  /// The marks since the last commit, for the commit to take.
  std::vector<HistoryMark> TakeMarks() { return std::exchange(marks, {}); }
  bool HasMarks() const { return !marks.empty(); }
  /// A point of `kind` at `atMs` is kept (or about to be).
  void NoteNewest(HistoryKind kind, int64_t atMs) {
    std::optional<int64_t>& time = newest[static_cast<size_t>(kind)];
    if (!time || atMs > *time) time = atMs;
  }

  PrefsValues values;
  PrefsOrigin origin;  ///< set by the store as it opens

 private:
  std::vector<HistoryMark> marks;
  std::array<std::optional<int64_t>, 2> newest;  ///< by HistoryKind
  void Set(const std::string& key, PrefsValue value) {
    if (values.Set(key, std::move(value))) Changed(key);
  }
};
