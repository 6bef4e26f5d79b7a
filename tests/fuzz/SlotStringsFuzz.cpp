// Slot strings: any saved text reads into slots with levels the start-up can work out, and
// the slots read write back to a text that reads into the same slots.
#include <cstdint>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "game/core/BeamoraTool.h"
#include "game/core/LevelLimit.h"

namespace {

// The form the board saves: "{slot},{propId},{level}|" for each prop.
std::string Written(const std::map<int, SlotInfo>& slots) {
  std::string text;
  for (const auto& [slot, info] : slots) {
    text += std::to_string(slot) + "," + std::to_string(info.propId) + "," + std::to_string(info.propLevel) + "|";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::map<int, SlotInfo> slots = BeamoraTool::AnalysisSlotInfo(text);
  for (const auto& [slot, info] : slots) {
    FuzzCheck(info.propLevel <= maxStoredLevel, "a saved level beyond the limit is kept");
  }
  FuzzCheck(BeamoraTool::AnalysisSlotInfo(Written(slots)) == slots, "written slots read back differently");
  return 0;
}
