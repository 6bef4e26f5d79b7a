// Save codes: any pasted text is read, or refused, without crashing, throwing or hanging. A
// refused code leaves the store as it was, byte for byte; an accepted one, applied, leaves the
// store holding its every value and exports back to the same entries, which read again. The
// first byte picks the input's form: even, a whole code; odd, a key list that the harness seals
// with a good checksum, so that mutations reach the checks behind it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveLimits.h"
#include "game/core/tables/TableLoader.h"

namespace {

std::optional<GameTables> tables;

// A store some way into the game, holding only values the game writes.
std::unique_ptr<PrefsStore> PlayedStore() {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  store->SetString("goldCount", "12.34M");
  store->SetInt("levelId", 4);
  store->SetInt("moveSpeed", 7);
  store->SetString("topSlotInfo", "3,402,2|0,401,1|");
  store->SetString("bottomSlotInfo", "");
  store->SetInt("mlGoldCount", 3);
  store->SetString("mvGoldCount", "1.5K");
  store->SetInt("botsState6", 2);
  store->SetString("botscd6", "1767225600000");
  store->SetFloat("musicVolume", 0.25f);
  store->SetInt("levelPanelId2", 3);
  return store;
}

const PrefsValue* Find(const SaveCode::Entries& entries, const std::string& key) {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  std::string problem;
  tables = LoadShippedTables(problem);
  FuzzCheck(tables.has_value(), "the shipped tables do not load");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string code = data[0] % 2 == 0 ? rest : SaveCode::Seal(rest);
  const SaveLimits limits = SaveLimits::Of(*tables);
  std::unique_ptr<PrefsStore> store = PlayedStore();
  const std::string before = SaveCode::Write(*store);

  const SaveCode::Reading reading = SaveCode::Read(code, limits);
  if (!reading.ok()) {
    FuzzCheck(reading.entries.empty(), "a refused code hands over entries");
    FuzzCheck(SaveCode::Write(*store) == before, "a refused code changed the store");
    return 0;
  }
  FuzzCheck(SaveCode::Apply(reading.entries, *store), "an in-memory store did not take the code");
  const SaveCode::Entries after = SaveCode::EntriesOf(*store);
  for (const auto& [key, value] : reading.entries) {
    const PrefsValue* stored = Find(after, key);
    FuzzCheck(stored && *stored == value, "the store does not hold a value of the code");
  }
  const SaveCode::Reading again = SaveCode::Read(SaveCode::Write(after), limits);
  FuzzCheck(again.ok(), "the store of an accepted code exports a code that is refused");
  FuzzCheck(again.entries == after, "the exported code reads back to other entries");
  return 0;
}
