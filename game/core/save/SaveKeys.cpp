/*
 * Decides which keys a save may hold and which values the game can use under them. One table,
 * Rules(), gives each key or key pattern its kind, its check and its value when absent, and RuleOf
 * finds the first row that Matches accepts. FindSaveKey hands that row out under the concrete
 * name; ReadsAsGameValue looks it up again, compares the kind and lets ReadsAs judge the content.
 * The table is built on first use and never changes, so pointers to its rows stay valid.
 */
#include "game/core/save/SaveKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <cmath>
#include <string_view>

#include "framework/localization/Localization.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"
#include "game/core/UConst.h"

namespace {

// How the game reads a key's value beyond its kind.
enum class Reading { Any, Amount, Level, SlotString, BotState, BotTime, Volume };

// The members of a row must agree. ReadsAs takes the value out as the type its reading implies
// (text for Amount, SlotString and BotTime, int for Level and BotState, float for Volume), and
// std::get throws on another type. `pattern` is only a view, so it must point at text that lives
// as long as the table.
struct KeyRule {
  std::string_view pattern;  // a key, or a pattern whose {0} stands for a mission type, a bot id or a ring position
  PrefsKind kind;
  Reading reading;
  PrefsValue whenAbsent;
};

enum class Blank { None, MissionType, BotId, RingPosition };

const std::vector<KeyRule>& Rules() {
  using K = PrefsKind;
  using R = Reading;
  static const std::vector<KeyRule> rules = {
      {UConst::Key_GoldCount, K::String, R::Amount, std::string(UConst::Value_DefaultGoldCount)},
      {UConst::Key_LevelId, K::Int, R::Level, 1},
      {UConst::Key_IsFinal, K::Int, R::Any, -1},
      {UConst::Key_FlyText, K::Int, R::Any, -1},
      {UConst::Key_Piano, K::Int, R::Any, -1},
      {UConst::Key_TopSlotInfo, K::String, R::SlotString, std::string()},
      {UConst::Key_BottomSlotInfo, K::String, R::SlotString, std::string()},
      {UConst::Key_Level_InCome, K::Int, R::Level, 1},
      {UConst::Key_Level_MoveSpeed, K::Int, R::Level, 1},
      {UConst::Key_Level_CreateSpeed, K::Int, R::Level, 1},
      {UConst::Key_Level_NewProp, K::Int, R::Level, 1},
      {UConst::Key_Level_NewLight, K::Int, R::Level, 1},
      {UConst::Key_MissionLevel, K::Int, R::Any, 1},
      {UConst::Key_MissionRewardLevel, K::Int, R::Any, 0},
      {UConst::Key_MissionCurValue, K::String, R::Amount, std::string("0")},
      {UConst::Key_BotsState, K::Int, R::BotState, 0},
      {UConst::Key_BotsInUseCD, K::String, R::BotTime, std::string()},
      {UConst::Key_BotsCD, K::String, R::BotTime, std::string()},
      {UConst::Key_LevelPanelId, K::Int, R::Any, -1},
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

// A pattern with {0} must be listed here as well as in Rules(). One that is not gets Blank::None,
// and Matches then accepts it only with nothing in place of {0}.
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

// The whole text must be the number: "-5" passes, while "+5", "12x", empty text and
// 9223372036854775808 (one past the int64_t limit) give none.
std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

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
      // Refusing leading zeros gives each bot id one spelling and so one key: "0" and "12" fit,
      // "07" does not. WholeNumber adds the upper limit of int64_t.
      return AllDigits(text) && (text.size() == 1 || text[0] != '0') && WholeNumber(text).has_value();
    case Blank::RingPosition:
      return text.size() == 1 && text[0] >= '1' && text[0] <= '9';
  }
  return false;
}

bool Matches(std::string_view pattern, std::string_view name) {
  const size_t blank = pattern.find("{0}");
  if (blank == std::string_view::npos) return pattern == name;
  const std::string_view before = pattern.substr(0, blank), after = pattern.substr(blank + 3);
  // The length test keeps the two halves from sharing characters. With ab{0}ba, the name aba
  // starts and ends correctly but has 3 characters where 4 are needed, and the length given to
  // substr below would wrap around.
  if (name.size() < before.size() + after.size() || !name.starts_with(before) || !name.ends_with(after)) return false;
  return FillsBlank(BlankOf(pattern), name.substr(before.size(), name.size() - before.size() - after.size()));
}

// Every entry "slot,id,level|" of three whole numbers, the slot and level not negative.
bool IsSlotString(std::string_view text, std::string& why) {
  // In "0,3,2|1,5,1|" the first bar is at 5, so the first entry is "0,3,2" and the next starts at
  // 6; the loop ends behind the last bar. Empty text has no entries and passes.
  size_t start = 0;
  while (start < text.size()) {
    const size_t bar = text.find('|', start);
    const std::string_view entry = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    std::array<int64_t, 3> fields{};
    size_t from = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      // The first two fields end at a comma and the third takes the rest, so "1,2,3,4" leaves
      // "3,4" for the third, which is not a whole number.
      const size_t comma = i + 1 < fields.size() ? entry.find(',', from) : entry.size();
      const std::optional<int64_t> number =
          comma == std::string_view::npos ? std::nullopt : WholeNumber(entry.substr(from, comma - from));
      // The range 0 to INT_MAX holds for all three fields, the id included.
      if (!number || *number < 0 || *number > INT_MAX) {
        why = "the prop entry \"" + std::string(entry) + "\" is not slot,id,level";
        return false;
      }
      fields[i] = *number;
      from = comma + 1;
    }
    if (bar == std::string_view::npos) {
      why = "the prop entry \"" + std::string(entry) + "\" has no closing |";
      return false;
    }
    start = bar + 1;
  }
  return true;
}

bool ReadsAs(Reading reading, const PrefsValue& value, std::string& why) {
  switch (reading) {
    case Reading::Any:
      return true;
    case Reading::Amount: {
      BigNumber amount;
      if (BigNumber::TryParse(std::get<std::string>(value), amount)) return true;
      why = "\"" + std::get<std::string>(value) + "\" is not an amount";
      return false;
    }
    case Reading::Level:
      if (std::get<int>(value) >= 1) return true;
      why = std::to_string(std::get<int>(value)) + " is not a level (1 or more)";
      return false;
    case Reading::SlotString:
      return IsSlotString(std::get<std::string>(value), why);
    case Reading::BotState:
      if (std::get<int>(value) >= 0 && std::get<int>(value) <= 2) return true;
      why = std::to_string(std::get<int>(value)) + " is not a bot state (0, 1 or 2)";
      return false;
    case Reading::BotTime: {
      const std::string& text = std::get<std::string>(value);
      // Empty text is what an absent key reads as, so it must pass. AllDigits rules out a minus
      // sign and WholeNumber a value beyond int64_t; leading zeros are allowed.
      if (text.empty() || (AllDigits(text) && WholeNumber(text))) return true;
      why = "\"" + text + "\" is not a time in milliseconds";
      return false;
    }
    case Reading::Volume: {
      const float volume = std::get<float>(value);
      if (std::isfinite(volume) && volume >= 0) return true;
      why = "not a volume factor";
      return false;
    }
  }
  return false;
}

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

std::optional<SaveKey> FindSaveKey(const std::string& name) {
  const KeyRule* rule = RuleOf(name);
  if (!rule) return std::nullopt;
  return SaveKey{name, rule->kind, rule->whenAbsent};
}

bool ReadsAsGameValue(const SaveKey& key, const PrefsValue& value, std::string& why) {
  const KeyRule* rule = RuleOf(key.name);
  if (!rule) {
    why = "the game does not use this key";
    return false;
  }
  // Relies on PrefsKind listing its kinds in the order of the types in PrefsValue, since index()
  // is a position in that list. It must come before ReadsAs, whose std::get would throw on a value
  // of another kind.
  if (static_cast<PrefsKind>(value.index()) != rule->kind) {
    why = std::string("the game reads ") + KindName(rule->kind) + " here";
    return false;
  }
  return ReadsAs(rule->reading, value, why);
}
