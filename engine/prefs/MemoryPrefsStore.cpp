#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace {

// A store that lives and dies with the process: the simulator, tests, and the fallback when
// the data folder cannot be used.
class MemoryPrefsStore final : public PrefsStoreOnValues {
 public:
  void Commit() override {}
  void Flush() override {}
  bool HasPendingWrites() const override { return false; }
  bool CanSave() const override { return true; }

 private:
  void Changed(const std::string&) override {}
};

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return std::make_unique<MemoryPrefsStore>(); }
