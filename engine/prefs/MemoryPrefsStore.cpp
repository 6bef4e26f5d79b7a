#include <map>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace {

// Placeholder store kept in memory only.
class MemoryPrefsStore final : public PrefsStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const override { return Get<int>(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) const override { return Get<float>(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return Get<std::string>(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
  void SetInt(const std::string& key, int value) override { values[key] = value; }
  void SetFloat(const std::string& key, float value) override { values[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  void Commit() override {}
  bool HasPendingWrites() const override { return false; }

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
  }
  std::map<std::string, std::variant<int, float, std::string>> values;
};

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return std::make_unique<MemoryPrefsStore>(); }
std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const std::filesystem::path&) { return OpenInMemory(); }
std::filesystem::path PrefsStore::DefaultFolder() { return "."; }
