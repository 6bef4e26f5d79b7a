/*
 * Decides which key names belong to the game and whether a value is one the game could have stored
 * under them. One table of rules drives it: a name is matched against the patterns, and the rule
 * found gives the key's kind, its value when absent and the way its value is read. FindSaveKey and
 * KeyFitsTables judge the name alone, the latter against the bot table; ReadsAsGameValue checks
 * the kind and then the value against the level, prop and mission limits. A refused value leaves
 * its reason in `why`.
 */
#include "game/core/save/SaveKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <cmath>
#include <set>
#include <string_view>
#include <fmt/format.h>

#include "framework/localization/Localization.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"
#include "game/core/LevelLimit.h"
#include "game/core/UConst.h"
#include "game/core/save/SaveLimits.h"

namespace {

// How the game reads a key's value beyond its kind.
enum class Reading {
  // Only the kind is checked; every value of that kind passes.
  Any,
  Amount,
  LevelId,
  OpenedLevel,  // a level id, or -1 for a ring position not yet opened
  // Capped by maxStoredLevel alone, while the next three also take their cap from the row of the
  // save's level.
  UpgradeLevel,
  MoveSpeedLevel,
  CreateSpeedLevel,
  LightCount,
  MissionStage,
  ClaimedStage,
  TopSlots,
  BottomSlots,
  BotState,
  BotTime,
  Volume
};

// `pattern` is a view, so it must point at text that lives as long as the table. `whenAbsent` must
// hold the type that `kind` names: 1.0f for a Float, as a plain 1 would be stored as an int.
struct KeyRule {
  std::string_view pattern;  // a key, or a pattern whose {0} stands for a mission type, a bot id or a ring position
  PrefsKind kind;
  Reading reading;
  PrefsValue whenAbsent;
};

// What may stand in a pattern's {0}; None is for patterns without one.
enum class Blank { None, MissionType, BotId, RingPosition };

const std::vector<KeyRule>& Rules() {
  using K = PrefsKind;
  using R = Reading;
  // Built on the first call and constant from then on, so pointers to its rules stay valid.
  static const std::vector<KeyRule> rules = {
      {UConst::Key_GoldCount, K::String, R::Amount, std::string(UConst::Value_DefaultGoldCount)},
      {UConst::Key_LevelId, K::Int, R::LevelId, 1},
      {UConst::Key_IsFinal, K::Int, R::Any, -1},
      {UConst::Key_FlyText, K::Int, R::Any, -1},
      {UConst::Key_Piano, K::Int, R::Any, -1},
      {UConst::Key_TopSlotInfo, K::String, R::TopSlots, std::string()},
      {UConst::Key_BottomSlotInfo, K::String, R::BottomSlots, std::string()},
      {UConst::Key_Level_InCome, K::Int, R::UpgradeLevel, 1},
      {UConst::Key_Level_MoveSpeed, K::Int, R::MoveSpeedLevel, 1},
      {UConst::Key_Level_CreateSpeed, K::Int, R::CreateSpeedLevel, 1},
      {UConst::Key_Level_NewProp, K::Int, R::UpgradeLevel, 1},
      {UConst::Key_Level_NewLight, K::Int, R::LightCount, 1},
      {UConst::Key_MissionLevel, K::Int, R::MissionStage, 1},
      {UConst::Key_MissionRewardLevel, K::Int, R::ClaimedStage, 0},
      {UConst::Key_MissionCurValue, K::String, R::Amount, std::string("0")},
      {UConst::Key_BotsState, K::Int, R::BotState, 0},
      {UConst::Key_BotsInUseCD, K::String, R::BotTime, std::string()},
      {UConst::Key_BotsCD, K::String, R::BotTime, std::string()},
      {UConst::Key_LevelPanelId, K::Int, R::OpenedLevel, -1},
      // The sound manager's switches (1 on, 2 muted) and volume factors.
      {"SoundKorvo", K::Int, R::Any, 1},
      {"MusicKey", K::Int, R::Any, 1},
      {"audioVolume", K::Float, R::Volume, 1.0f},
      {"musicVolume", K::Float, R::Volume, 1.0f},
      {Localization::systemLanguageKey, K::String, R::Any, std::string()},
      // The app shell's keys: user time id, title name, privacy consent, the first-start dates.
      {"userTimeId", K::String, R::Any, std::string()},
      {"CurGameName", K::String, R::Any, std::string()},
      {"showPrivacy", K::Int, R::Any, 0},
      {"lastEnterYear", K::Int, R::Any, 0},
      {"lastEnterMonth", K::Int, R::Any, 0},
      {"lastEnterDay", K::Int, R::Any, 0},
      {"IsFirstEnterGame", K::Int, R::Any, 0},
  };
  return rules;
}

// A new pattern with {0} needs a case here. Left at None, it would match only a name with nothing
// at all in the blank.
Blank BlankOf(std::string_view pattern) {
  if (pattern == UConst::Key_MissionLevel || pattern == UConst::Key_MissionRewardLevel ||
      pattern == UConst::Key_MissionCurValue) {
    return Blank::MissionType;
  }
  if (pattern == UConst::Key_BotsState || pattern == UConst::Key_BotsInUseCD || pattern == UConst::Key_BotsCD) {
    return Blank::BotId;
  }
  if (pattern == UConst::Key_LevelPanelId) return Blank::RingPosition;
  return Blank::None;
}

// The whole text must be one number that fits 64 bits: "12a" stops early and " 12" or "+12" does
// not start, so all three give none. A minus sign and leading zeros are accepted; callers that
// mind them check for themselves.
std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Refuses signs and the empty text but sets no limit on length, so callers add WholeNumber to
// catch overflow.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool FillsBlank(Blank blank, std::string_view text) {
  switch (blank) {
    case Blank::None:
      return text.empty();
    case Blank::MissionType:
      return EnumFromName<MissionType>(text).has_value();
    case Blank::BotId:
      // One spelling for each id: "0" and "12" pass, "07" does not, so two keys cannot name the
      // same bot.
      return AllDigits(text) && (text.size() == 1 || text[0] != '0') && WholeNumber(text).has_value();
    case Blank::RingPosition:
      return text.size() == 1 && text[0] >= '1' && text[0] <= '9';
  }
  return false;
}

// What `name` has where `pattern` has {0}; none when the name does not have the pattern's shape.
std::optional<std::string_view> BlankIn(std::string_view pattern, std::string_view name) {
  const size_t blank = pattern.find("{0}");
  // An empty view means an exact match without a blank, which differs from none.
  if (blank == std::string_view::npos) return pattern == name ? std::optional<std::string_view>("") : std::nullopt;
  const std::string_view before = pattern.substr(0, blank), after = pattern.substr(blank + 3);
  // The length test keeps the two ends from overlapping: "aba" starts with "ab" and ends with
  // "ba", yet does not fit "ab{0}ba". Without it the length computed below would wrap around.
  if (name.size() < before.size() + after.size() || !name.starts_with(before) || !name.ends_with(after)) {
    return std::nullopt;
  }
  // The result points into `name` and must not outlive it.
  return name.substr(before.size(), name.size() - before.size() - after.size());
}

bool Matches(std::string_view pattern, std::string_view name) {
  const std::optional<std::string_view> blank = BlankIn(pattern, name);
  return blank && FillsBlank(BlankOf(pattern), *blank);
}

// What a value is checked against beyond its own text.
struct Context {
  const SaveLimits& limits;
  const LevelDBData* level;  // the row of the save's level; none when the tables lack that level
  std::string_view blank;    // what the key has for its pattern's {0}: a mission type, a bot id
};

bool WithinLevels(int level, int lowest, int highest, std::string& why) {
  if (level >= lowest && level <= highest) return true;
  why = fmt::format("{} is not a level from {} to {}", level, lowest, highest);
  return false;
}

// An upgrade's highest level on the save's level; the game offers no step beyond it.
int HighestOnLevel(const Context& context, int LevelDBData::*highest) {
  // At least 1, because 1 is the value of an absent key: a table maximum of 0 still lets level 1
  // through. Without a row for the level only the general cap holds.
  return context.level ? std::max(context.level->*highest, 1) : maxStoredLevel;
}

bool IsTableLevel(int id, const Context& context, std::string& why) {
  if (context.limits.Level(id)) return true;
  why = fmt::format("level {} is not in the level table", id);
  return false;
}

// 0 when the key's blank is not a mission type.
int StagesOf(const Context& context) {
  const std::optional<MissionType> type = EnumFromName<MissionType>(context.blank);
  return type ? context.limits.StagesOf(*type) : 0;
}

// The text form the game writes: digits with at most one point, then a magnitude name of
// letters, "ᵗʰ" after it for magnitudes below zero. No sign, blank or group separator: the game
// never writes a negative amount, and a blank before the name ("999.99 zzzzzz") is not its own.
bool IsWrittenAmount(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (text.empty() || !digit(text.front())) return false;
  size_t at = 0;
  while (at < text.size() && digit(text[at])) ++at;
  // A point counts only with a digit after it: "1.5" is taken whole, while "1." leaves the point
  // in `rest` and is refused.
  if (at + 1 < text.size() && text[at] == '.' && digit(text[at + 1])) {
    ++at;
    while (at < text.size() && digit(text[at])) ++at;
  }
  while (at < text.size() && letter(text[at])) ++at;
  const std::string_view rest = text.substr(at);
  return rest.empty() || rest == "ᵗʰ";
}

// An entry's slot, prop id and level: a slot of its row not named before, a prop of the tables
// and a level from 1.
bool FitsRow(const std::array<int64_t, 3>& fields, int slotCount, const SaveLimits& limits, std::set<int64_t>& slots,
             std::string& why) {
  const auto [slot, id, level] = fields;
  // No lower bound is needed for the slot: IsSlotString has already refused negative fields and
  // those above INT_MAX, which also keeps the cast of the id to int exact. The insert in the
  // second test records the slot for the entries that follow.
  if (slot >= slotCount) {
    why = fmt::format("slot {} is not one of the row's {} slots", slot, slotCount);
  } else if (!slots.insert(slot).second) {
    why = fmt::format("slot {} holds two props", slot);
  } else if (!limits.HasProp(static_cast<int>(id))) {
    why = fmt::format("prop {} is not in the prop table", id);
  } else if (level < 1 || level > maxStoredLevel) {
    why = fmt::format("{} is not a prop level from 1 to {}", level, maxStoredLevel);
  } else {
    return true;
  }
  return false;
}

// Every entry "slot,id,level|" of three whole numbers that fit the row and the tables.
bool IsSlotString(std::string_view text, int slotCount, const SaveLimits& limits, std::string& why) {
  std::set<int64_t> slots;
  size_t start = 0;
  // For "0,3,2|4,7,1|" the first pass reads slot 0, prop 3, level 2 and moves `start` to 6; the
  // second ends at 12, the size. An empty text skips the loop and passes as an empty row.
  while (start < text.size()) {
    const size_t bar = text.find('|', start);
    const std::string_view entry = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
    std::array<int64_t, 3> fields{};
    size_t from = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      // The last field runs to the end of the entry, not to a comma. A fourth field, as in
      // "0,3,2,5", leaves "2,5" there, which is no whole number; a missing comma gives none as
      // well.
      const size_t comma = i + 1 < fields.size() ? entry.find(',', from) : entry.size();
      const std::optional<int64_t> number =
          comma == std::string_view::npos ? std::nullopt : WholeNumber(entry.substr(from, comma - from));
      if (!number || *number < 0 || *number > INT_MAX) {
        why = "the prop entry \"" + std::string(entry) + "\" is not slot,id,level";
        return false;
      }
      fields[i] = *number;
      from = comma + 1;
    }
    // Must come before `start` moves on: with no bar found, bar + 1 wraps to 0 and the text would
    // be read again from its beginning.
    if (bar == std::string_view::npos) {
      why = "the prop entry \"" + std::string(entry) + "\" has no closing |";
      return false;
    }
    if (!FitsRow(fields, slotCount, limits, slots, why)) {
      why = "the prop entry \"" + std::string(entry) + "\": " + why;
      return false;
    }
    start = bar + 1;
  }
  return true;
}

// The value must already have the rule's kind, since std::get throws on another one;
// ReadsAsGameValue sees to that.
bool ReadsAs(Reading reading, const PrefsValue& value, const Context& context, std::string& why) {
  switch (reading) {
    case Reading::Any:
      return true;
    case Reading::Amount: {
      const std::string& text = std::get<std::string>(value);
      BigNumber amount;
      if (IsWrittenAmount(text) && BigNumber::TryParse(text, amount)) return true;
      why = "\"" + text + "\" is not an amount as the game writes it";
      // Refused either way; an amount that BigNumber can read but that lies below zero just gets a
      // clearer reason.
      if (BigNumber::TryParse(text, amount) && amount < BigNumber::Zero) why = "\"" + text + "\" is negative";
      return false;
    }
    case Reading::LevelId:
      return IsTableLevel(std::get<int>(value), context, why);
    case Reading::OpenedLevel:
      return std::get<int>(value) == -1 || IsTableLevel(std::get<int>(value), context, why);
    case Reading::UpgradeLevel:
      return WithinLevels(std::get<int>(value), 1, maxStoredLevel, why);
    case Reading::MoveSpeedLevel:
      return WithinLevels(std::get<int>(value), 1, HighestOnLevel(context, &LevelDBData::movespeedmaxlevel), why);
    case Reading::CreateSpeedLevel:
      return WithinLevels(std::get<int>(value), 1, HighestOnLevel(context, &LevelDBData::createspeedmaxlevel), why);
    case Reading::LightCount:
      return WithinLevels(std::get<int>(value), 1, HighestOnLevel(context, &LevelDBData::newlightsourcemaxlevel), why);
    case Reading::MissionStage:
      // With 5 stages the current stage runs from 1 to 5 and the claimed one from 0 to 5. With
      // none, only 1 and 0 pass, the values of absent keys.
      return WithinLevels(std::get<int>(value), 1, std::max(StagesOf(context), 1), why);
    case Reading::ClaimedStage:
      return WithinLevels(std::get<int>(value), 0, StagesOf(context), why);
    case Reading::TopSlots:
      return IsSlotString(std::get<std::string>(value), topSlotCount, context.limits, why);
    case Reading::BottomSlots:
      return IsSlotString(std::get<std::string>(value), bottomSlotCount, context.limits, why);
    case Reading::BotState:
      if (std::get<int>(value) >= 0 && std::get<int>(value) <= 2) return true;
      why = std::to_string(std::get<int>(value)) + " is not a bot state (0, 1 or 2)";
      return false;
    case Reading::BotTime: {
      const std::string& text = std::get<std::string>(value);
      // Empty is the value of an absent key. Digits must also fit 64 bits.
      if (text.empty() || (AllDigits(text) && WholeNumber(text))) return true;
      why = "\"" + text + "\" is not a time in milliseconds";
      return false;
    }
    case Reading::Volume: {
      const float volume = std::get<float>(value);
      // Refuses NaN, infinities and negative factors; there is no upper limit, so 1.5 passes.
      if (std::isfinite(volume) && volume >= 0) return true;
      why = "not a volume factor";
      return false;
    }
  }
  return false;
}

// The first matching rule wins; null when no pattern fits.
const KeyRule* RuleOf(const std::string& name) {
  for (const KeyRule& rule : Rules()) {
    if (Matches(rule.pattern, name)) return &rule;
  }
  return nullptr;
}

const char* KindName(PrefsKind kind) {
  switch (kind) {
    case PrefsKind::Int:
      return "a whole number";
    case PrefsKind::Float:
      return "a number";
    case PrefsKind::String:
      return "a text";
  }
  return "a value";
}

}  // namespace

// Judges the form of the name only: a bot id missing from the tables still gives a key, and
// KeyFitsTables is what refuses it.
std::optional<SaveKey> FindSaveKey(const std::string& name) {
  const KeyRule* rule = RuleOf(name);
  if (!rule) return std::nullopt;
  return SaveKey{name, rule->kind, rule->whenAbsent};
}

bool KeyFitsTables(const SaveKey& key, const SaveLimits& limits, std::string& why) {
  const KeyRule* rule = RuleOf(key.name);
  // Only bot keys depend on the tables; mission types and ring positions were settled when the
  // name matched its pattern.
  if (!rule || BlankOf(rule->pattern) != Blank::BotId) return rule != nullptr;
  const std::optional<int64_t> id = WholeNumber(*BlankIn(rule->pattern, key.name));
  // The range test comes before the cast, which could otherwise turn an id too large for int into
  // that of another bot.
  if (id && *id <= INT_MAX && limits.HasBot(static_cast<int>(*id))) return true;
  why = fmt::format("bot {} is not in the bot table", *BlankIn(rule->pattern, key.name));
  return false;
}

// `levelId` is the level whose row sets the caps: where movespeedmaxlevel is 5, a move speed of 5
// passes and 6 is refused as "6 is not a level from 1 to 5".
bool ReadsAsGameValue(const SaveKey& key, const PrefsValue& value, const SaveLimits& limits, int levelId,
                      std::string& why) {
  const KeyRule* rule = RuleOf(key.name);
  if (!rule) {
    why = "the game does not use this key";
    return false;
  }
  // Compares the variant's index with the enum, so PrefsKind must list its kinds in the order of
  // PrefsValue's alternatives.
  if (static_cast<PrefsKind>(value.index()) != rule->kind) {
    why = std::string("the game reads ") + KindName(rule->kind) + " here";
    return false;
  }
  // The blank can be dereferenced because RuleOf found this rule by matching the same name. The
  // level's row is null when the tables lack it.
  const Context context{limits, limits.Level(levelId), *BlankIn(rule->pattern, key.name)};
  return ReadsAs(rule->reading, value, context, why);
}
