#pragma once
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsStore.h"

/// One stored value.
using PrefsValue = std::variant<int, float, std::string>;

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

  /// Returns false when the key already held this very value (same kind, same bits), so
  /// that the caller has nothing to write.
  bool Set(const std::string& key, PrefsValue value);

 private:
  std::unordered_map<std::string, PrefsValue> values;
};
