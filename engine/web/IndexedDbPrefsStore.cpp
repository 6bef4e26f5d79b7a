// The preference store of the browser build, on IndexedDB (prefs_idb.js). The records are read
// before the game starts; each Commit hands the frame's changes to one readwrite transaction,
// which IndexedDB applies whole or not at all, and a failed one goes out again with a later one.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/web/BrowserCalls.h"

namespace {

std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// One stored record as the page keeps it: [key, kind, value], floats as text.
nlohmann::json RecordOf(const std::string& key, const PrefsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return nlohmann::json::array({key, "i", *i});
  if (const float* f = std::get_if<float>(&value)) return nlohmann::json::array({key, "f", FloatText(*f)});
  return nlohmann::json::array({key, "s", std::get<std::string>(value)});
}

bool ReadRecord(const nlohmann::json& record, std::string& key, PrefsValue& value) {
  if (!record.is_array() || record.size() != 3 || !record[0].is_string() || !record[1].is_string()) return false;
  key = record[0].get<std::string>();
  const std::string kind = record[1].get<std::string>();
  if (kind == "i" && record[2].is_number_integer()) value = record[2].get<int>();
  else if (kind == "f" && record[2].is_string()) value = std::strtof(record[2].get<std::string>().c_str(), nullptr);
  else if (kind == "s" && record[2].is_string()) value = record[2].get<std::string>();
  else return false;
  return true;
}

class IndexedDbPrefsStore final : public PrefsStoreOnValues {
 public:
  explicit IndexedDbPrefsStore(double retrySeconds) : retryMs(retrySeconds * 1000) {}

  /// False when the browser has no usable IndexedDB: the game then plays on in memory and
  /// CanSave() says so.
  bool Load() {
    const nlohmann::json loaded = nlohmann::json::parse(TakeBrowserText(beamora_prefs_take_loaded()), nullptr, false);
    const std::string status = loaded.is_object() ? loaded.value("status", "") : "";
    const std::string detail = loaded.is_object() ? loaded.value("detail", "") : "";
    if (status != "opened" && status != "recovered") {
      Log::Error("preference store: IndexedDB is unusable (" + detail + "); progress is kept in memory only");
      usable = false;
      return false;
    }
    if (status == "recovered") {
      Log::Error("preference store: the saved store could not be read (" + detail + "); it was replaced by an empty one");
    } else if (!detail.empty()) {
      Log::Warning("preference store: " + detail);
    }
    int skipped = 0;
    for (const nlohmann::json& record : loaded["entries"]) {
      std::string key;
      PrefsValue value;
      if (ReadRecord(record, key, value)) values.Set(key, std::move(value));
      else ++skipped;
    }
    if (skipped > 0) Log::Warning("preference store: " + std::to_string(skipped) + " unreadable record(s) skipped");
    return true;
  }

  ~IndexedDbPrefsStore() override { Commit(); }

  // Writes that failed go out again with the next change, or on their own once retryMs passed.
  void Commit() override {
    TakeMarks();
    if (!usable) return;
    const bool retryDue = beamora_prefs_has_unwritten() != 0 && emscripten_get_now() - lastWriteMs >= retryMs;
    if (pending.empty() && !retryDue) return;
    lastWriteMs = emscripten_get_now();
    nlohmann::json records = nlohmann::json::array();
    for (const std::string& key : pending) records.push_back(RecordOf(key, *values.Find(key)));
    pending.clear();
    beamora_prefs_write(records.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  }
  // The browser finishes its transactions after the frame; nothing can wait for them here.
  void Flush() override { Commit(); }
  std::vector<HistoryPoint> History() override { return {}; }
  bool HasPendingWrites() const override { return !pending.empty() || beamora_prefs_has_unwritten() != 0; }
  bool CanSave() const override { return usable && beamora_prefs_has_unwritten() == 0; }

 private:
  void Changed(const std::string& key) override { pending.insert(key); }

  std::unordered_set<std::string> pending;  // keys changed since the last commit
  bool usable = true;
  double retryMs;
  double lastWriteMs = 0;
};

}  // namespace

// In the browser the store is the page's IndexedDB database; there is no folder to choose and
// no backup to keep, as a transaction is applied whole or not at all.
std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const std::filesystem::path&, const PrefsOpenOptions& options) {
  auto store = std::make_unique<IndexedDbPrefsStore>(options.retrySeconds);
  store->Load();
  return store;
}
