#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace {

// A store that lives and dies with the process: the simulator, tests, and the fallback when
// the data folder cannot be used.
class MemoryPrefsStore final : public PrefsStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const override { return values.Get(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) const override { return values.Get(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return values.Get(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return values.Has(key); }
  std::vector<PrefsKey> Keys() const override { return values.Keys(); }

  void SetInt(const std::string& key, int value) override { values.Set(key, value); }
  void SetFloat(const std::string& key, float value) override { values.Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { values.Set(key, value); }

  void Commit() override {}
  void Flush() override {}
  bool HasPendingWrites() const override { return false; }
  bool CanSave() const override { return true; }

 private:
  PrefsValues values;
};

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return std::make_unique<MemoryPrefsStore>(); }
