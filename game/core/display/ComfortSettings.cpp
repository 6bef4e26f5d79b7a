/*
 * Loads the two display settings from the store and writes each one back as soon as it is
 * switched.
 */
#include "game/core/display/ComfortSettings.h"

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/UConst.h"

namespace {

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

void ComfortSettings::Load(const PrefsStore& store, bool devicePrefersReducedMotion) {
  notation = store.GetInt(Key(UConst::Key_NumberNotation), 0) == 1 ? NumberNotation::Scientific : NumberNotation::Letters;
  // Zero means both absent and not chosen, so a chosen "off" needs its own number, -1; stored as 0
  // it would fall back to the device's preference at the next Load.
  const int motion = store.GetInt(Key(UConst::Key_ReducedMotion), 0);
  reducedMotion = motion == 0 ? devicePrefersReducedMotion : motion > 0;
}

void ComfortSettings::ChangeNotation(PrefsStore& store) {
  notation = notation == NumberNotation::Letters ? NumberNotation::Scientific : NumberNotation::Letters;
  // Stores the enumerator's number, which Load compares with 1.
  store.SetInt(Key(UConst::Key_NumberNotation), static_cast<int>(notation));
}

void ComfortSettings::ChangeReducedMotion(PrefsStore& store) {
  reducedMotion = !reducedMotion;
  store.SetInt(Key(UConst::Key_ReducedMotion), reducedMotion ? 1 : -1);
}

const char* NotationName(NumberNotation notation) {
  return notation == NumberNotation::Scientific ? "scientific" : "letters";
}
