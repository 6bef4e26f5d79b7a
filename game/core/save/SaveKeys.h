#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsValues.h"

struct SaveLimits;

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

/// Whether the tables know what `key` names: the bot of a bot key. The reason is in `why` when not.
bool KeyFitsTables(const SaveKey& key, const SaveLimits& limits, std::string& why);

/// Whether the game itself could have written `value` under `key`, with these tables and on
/// level `levelId`: amounts in the game's own text form and not negative, levels and stages
/// within the tables (the upgrades within the highest levels of `levelId`'s row), slot strings
/// of whole entries naming slots of the row and props of the tables, bot times decimal digits.
/// The reason is in `why` when not.
bool ReadsAsGameValue(const SaveKey& key, const PrefsValue& value, const SaveLimits& limits, int levelId,
                      std::string& why);
