#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsValues.h"

/// A key the game keeps in its store: the kind of its value and the value it reads when the
/// key is absent. A save code may only hold these keys.
struct SaveKey {
  std::string name;
  PrefsKind kind = PrefsKind::Int;
  PrefsValue whenAbsent;  ///< what the game reads for a missing key
};

/// The key `name` as the game knows it (fixed keys and the mission, bot and level-ring keys
/// formed from their patterns); none for a key the game does not use.
std::optional<SaveKey> FindSaveKey(const std::string& name);

/// Whether the game reads `value` under `key` as a value it can use, as it reads it at start-up:
/// amounts must be amounts, levels at least 1, slot strings whole entries, bot times decimal
/// digits. The reason is in `why` when not.
bool ReadsAsGameValue(const SaveKey& key, const PrefsValue& value, std::string& why);
