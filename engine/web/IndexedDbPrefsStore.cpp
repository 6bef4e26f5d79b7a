// The preference store of the browser build, on IndexedDB (prefs_idb.js). The records are read
// before the game starts; each Commit hands the frame's changes to one readwrite transaction,
// which IndexedDB applies whole or not at all, and a failed one goes out again with a later one.
// Nothing is written before the stored records were read.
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

// What the page's side says of the database (prefs_idb.js, BeamoraPrefs.state).
enum class BrowserStore { Memory = 0, Opened = 1, Adopted = 2, Kept = 3, None = 4 };

class IndexedDbPrefsStore final : public PrefsStoreOnValues {
 public:
  explicit IndexedDbPrefsStore(double retrySeconds) : retryMs(retrySeconds * 1000) {}

  /// Takes what the page read before the game started. A database that could not be opened
  /// or read is left as it is: the game plays in memory, CanSave() is false, and the page
  /// keeps trying (see Commit).
  void Load() {
    const nlohmann::json loaded = nlohmann::json::parse(TakeBrowserText(beamora_prefs_take_loaded()), nullptr, false);
    const std::string status = loaded.is_object() ? loaded.value("status", "") : "";
    const std::string detail = loaded.is_object() ? loaded.value("detail", "") : "";
    if (status != "opened") {
      Log::Error("preference store: IndexedDB cannot be used (" + detail +
                 "); progress is kept in memory, and nothing stored is changed");
      usable = false;
      return;
    }
    if (!detail.empty()) Log::Info("preference store: " + detail);
    const int dropped = loaded.value("dropped", 0);
    if (dropped > 0) Log::Warning("preference store: " + std::to_string(dropped) + " damaged record(s) skipped");
    int skipped = 0;
    for (const nlohmann::json& record : loaded["entries"]) {
      std::string key;
      PrefsValue value;
      if (ReadRecord(record, key, value)) values.Set(key, std::move(value));
      else ++skipped;
    }
    if (skipped > 0) Log::Warning("preference store: " + std::to_string(skipped) + " unreadable record(s) skipped");
  }

  ~IndexedDbPrefsStore() override { Commit(); }

  // Writes that failed go out again with the next change, or on their own once retryMs passed.
  void Commit() override {
    if (!usable && !BecameUsable()) return;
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
  bool HasPendingWrites() const override { return !pending.empty() || beamora_prefs_has_unwritten() != 0; }
  bool CanSave() const override { return usable && beamora_prefs_has_unwritten() == 0; }

 private:
  void Changed(const std::string& key) override { pending.insert(key); }

  /// The database answered after the game started in memory: an empty one gets every value
  /// of this session; one with progress stays untouched for the next start.
  bool BecameUsable() {
    const auto state = static_cast<BrowserStore>(beamora_prefs_state());
    if (state == BrowserStore::Adopted) {
      Log::Info("preference store: IndexedDB answers now and holds nothing yet; this session is saved from now on");
      for (const PrefsKey& key : values.Keys()) pending.insert(key.name);
      usable = true;
      return true;
    }
    if (state == BrowserStore::Kept && !toldKept) {
      Log::Warning("preference store: IndexedDB answers now and holds saved progress, which is kept for the next "
                   "start; this session is not saved");
      toldKept = true;
    }
    return false;
  }

  std::unordered_set<std::string> pending;  // keys changed since the last commit
  bool usable = true;
  bool toldKept = false;
  double retryMs;
  double lastWriteMs = 0;
};

}  // namespace

// In the browser the store is the page's IndexedDB database; there is no folder to choose.
std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const std::filesystem::path&, const PrefsOpenOptions& options) {
  auto store = std::make_unique<IndexedDbPrefsStore>(options.retrySeconds);
  store->Load();
  return store;
}
