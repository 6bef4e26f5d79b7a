/*
 * Turns the store's keys and values into a text code of four parts joined by dots (prefix,
 * version, base64 key list, checksum) and back. Write encodes each entry as JSON and Seal wraps
 * the list; Read undoes this from the outside in, and the first check that fails decides the Fault
 * that Describe puts into words. Entries leave Read only after ReadEntries has settled their form
 * and CheckEntries their values against the limits. Apply repeats none of these checks, so its
 * caller has to pass entries that went through them.
 */
#include "game/core/save/SaveCode.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsStore.h"
#include "engine/resources/JsonReader.h"
#include "game/core/BigNumber.h"
#include "game/core/UConst.h"
#include "game/core/save/SaveKeys.h"
#include "game/core/save/SaveLimits.h"
#include "game/core/tables/TableLoader.h"

namespace SaveCode {
namespace {

constexpr std::string_view kPrefix = "BEAMORA-SAVE";
constexpr size_t kChecksumDigits = 8;
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bitwise CRC-32 in the reflected form that zlib also uses. Changing the start value, the
// polynomial or the final inversion would make codes already handed out fail their checksum.
uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Takes three bytes at a time into 24 bits and writes them as four digits; '=' fills the places a
// short last group leaves.
std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[chunk >> 18 & 63];
    out += kBase64[chunk >> 12 & 63];
    out += i + 1 < bytes.size() ? kBase64[chunk >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t chunk = 0;
    int padding = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      const bool last = i + 4 == text.size();
      // Padding counts only in the last group, at its fourth place, or at its third when the
      // fourth is '=' too. "TQ==" passes, while "TQ=A" and "T===" fall through to the alphabet
      // search and are refused.
      if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
        ++padding;
        // Shifting in six zero bits keeps the real digits at their usual places, so the byte
        // shifts below fit every group.
        chunk <<= 6;
        continue;
      }
      const size_t digit = kBase64.find(c);
      if (digit == std::string_view::npos || padding) return std::nullopt;
      chunk = chunk << 6 | static_cast<uint32_t>(digit);
    }
    out += static_cast<char>(chunk >> 16 & 0xFF);
    // One '=' means two bytes in the group and two mean one: "TQ==" yields just "M".
    if (padding < 2) out += static_cast<char>(chunk >> 8 & 0xFF);
    if (padding < 1) out += static_cast<char>(chunk & 0xFF);
  }
  return out;
}

// Always eight lowercase hex digits with leading zeros, because Read compares the checksum as text
// and by its length.
std::string ChecksumText(std::string_view signedPart) { return fmt::format("{:08x}", Crc32(signedPart)); }

// Drops blanks and line ends that copying a code may add around it; those inside stay and make a
// later check fail.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Gives at least one part, even for an empty text, which lets Read look at parts[0] unasked. Empty
// parts are kept: "a..b" has three.
std::vector<std::string_view> SplitDots(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t dot; (dot = text.find('.', start)) != std::string_view::npos; start = dot + 1) {
    parts.push_back(text.substr(start, dot - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A refusal carries no entries, so nothing read before the fault reaches the caller.
Reading Refuse(Fault fault, std::string detail) { return Reading{fault, std::move(detail), {}}; }

// One entry is [key, kind, value], for example ["levelId","i",5]. The kind letter is needed
// because a JSON number alone does not tell an int from a float.
nlohmann::json EntryJson(const std::string& key, const PrefsValue& value) {
  if (const int* number = std::get_if<int>(&value)) return {key, "i", *number};
  if (const float* number = std::get_if<float>(&value)) {
    // JSON has no NaN or infinity; such a value is written as null and refused when read.
    if (!std::isfinite(*number)) return {key, "f", nullptr};
    // Every float fits a double exactly, so the cast back in EntryValue returns the same float.
    return {key, "f", static_cast<double>(*number)};
  }
  return {key, "s", std::get<std::string>(value)};
}

std::optional<PrefsValue> EntryValue(const nlohmann::json& kind, const nlohmann::json& value) {
  if (!kind.is_string()) return std::nullopt;
  const std::string& name = kind.get_ref<const std::string&>();
  std::string why;
  // A number written with a fraction, even 5.0, is not an integer to the JSON library and is
  // refused for kind "i".
  if (int number = 0; name == "i" && value.is_number_integer() && JsonReader::Read(value, number, why)) {
    return PrefsValue(std::in_place_type<int>, number);
  }
  // A whole number is accepted for kind "f" too; the null written for a non-finite float is not a
  // number and ends in the refusal below.
  if (name == "f" && value.is_number()) return PrefsValue(static_cast<float>(value.get<double>()));
  if (name == "s" && value.is_string()) return PrefsValue(value.get<std::string>());
  return std::nullopt;
}

// The key list: a well-formed list of known keys, each once, with a value of the kind the game
// keeps under it.
Reading ReadEntries(const std::string& text) {
  nlohmann::json list;
  std::string problem;
  if (!JsonReader::Parse(text, "the key list", list, problem)) return Refuse(Fault::NotACode, problem);
  if (!list.is_array()) return Refuse(Fault::NotACode, "the key list is not a list");
  Reading reading;
  for (const nlohmann::json& entry : list) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_string()) {
      return Refuse(Fault::NotACode, "an entry of the key list is not [key, kind, value]");
    }
    const std::string key = entry[0].get<std::string>();
    // Refusing unknown keys here is what allows CheckEntries to dereference FindSaveKey for every
    // entry.
    if (!FindSaveKey(key)) return Refuse(Fault::UnknownKey, key);
    const std::optional<PrefsValue> value = EntryValue(entry[1], entry[2]);
    if (!value) return Refuse(Fault::BadValue, key + ": the value is not of a kind the store keeps");
    reading.entries.emplace_back(key, *value);
  }
  // Sorting brings equal keys side by side, which is the only place adjacent_find looks for them.
  std::sort(reading.entries.begin(), reading.entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto same = std::adjacent_find(reading.entries.begin(), reading.entries.end(),
                                       [](const auto& a, const auto& b) { return a.first == b.first; });
  if (same != reading.entries.end()) return Refuse(Fault::NotACode, "the key " + same->first + " comes twice");
  return reading;
}

// The three overloads let the visitors in Apply pick the store's setter from the type a value
// holds.
void Set(PrefsStore& store, const std::string& key, int value) { store.SetInt(key, value); }
void Set(PrefsStore& store, const std::string& key, float value) { store.SetFloat(key, value); }
void Set(PrefsStore& store, const std::string& key, const std::string& value) { store.SetString(key, value); }

// Null when the key is absent; otherwise a pointer into `entries`, valid while they are unchanged.
const PrefsValue* Find(const Entries& entries, std::string_view key) {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Every value one the game could have written: the level first, as it bounds the upgrades.
Reading CheckEntries(Reading reading, const SaveLimits& limits) {
  const PrefsValue* level = Find(reading.entries, UConst::Key_LevelId);
  // Without a level among the entries, the other values are checked as for level 1.
  const int levelId = level && std::holds_alternative<int>(*level) ? std::get<int>(*level) : 1;
  // Gold is the one key a code must have; other absent keys get their defaults in Apply.
  if (!Find(reading.entries, UConst::Key_GoldCount)) {
    return Refuse(Fault::NotACode, fmt::format("it holds no progress: {} is missing", UConst::Key_GoldCount));
  }
  std::string why;
  // The level is checked before the loop because levelId is passed along when every other value is
  // checked.
  if (level && !ReadsAsGameValue(*FindSaveKey(std::string(UConst::Key_LevelId)), *level, limits, levelId, why)) {
    return Refuse(Fault::BadValue, fmt::format("{}: {}", UConst::Key_LevelId, why));
  }
  for (const auto& [key, value] : reading.entries) {
    const SaveKey known = *FindSaveKey(key);
    if (!KeyFitsTables(known, limits, why)) return Refuse(Fault::UnknownKey, key + " (" + why + ")");
    if (!ReadsAsGameValue(known, value, limits, levelId, why)) return Refuse(Fault::BadValue, key + ": " + why);
  }
  return reading;
}

}  // namespace

// Copies each key with the getter of its stored kind, so the kind survives into the code and back.
Entries EntriesOf(const PrefsStore& store) {
  Entries entries;
  for (const PrefsKey& key : store.Keys()) {
    switch (key.kind) {
      case PrefsKind::Int:
        entries.emplace_back(key.name, store.GetInt(key.name));
        break;
      case PrefsKind::Float:
        entries.emplace_back(key.name, store.GetFloat(key.name));
        break;
      case PrefsKind::String:
        entries.emplace_back(key.name, store.GetString(key.name));
        break;
    }
  }
  return entries;
}

std::string Write(const Entries& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [key, value] : entries) list.push_back(EntryJson(key, value));
  return Seal(list.dump());
}

// The checksum covers the prefix and version as well as the list, so a changed version digit is
// noticed too. The base64 alphabet has no dot, which keeps the split in Read at four parts.
std::string Seal(std::string_view keyList) {
  const std::string signedPart = fmt::format("{}.{}.{}", kPrefix, version, Base64(keyList));
  return signedPart + "." + ChecksumText(signedPart);
}

// Loads the tables anew on each call; a caller that already has the limits can use the other
// overload.
Reading Read(std::string_view code) {
  std::string problem;
  const std::optional<GameTables> tables = LoadShippedTables(problem);
  if (!tables) return Refuse(Fault::NoTables, problem);
  return Read(code, SaveLimits::Of(*tables));
}

Reading Read(std::string_view code, const SaveLimits& limits) {
  // The size is tested before trimming, so surrounding blanks count toward it and an oversized
  // text costs no further work.
  if (code.size() > maxBytes) return Refuse(Fault::NotACode, "it is larger than 1 MB");
  code = Trim(code);
  const std::vector<std::string_view> parts = SplitDots(code);
  if (parts[0] != kPrefix) return Refuse(Fault::NotACode, "");
  int found = 0;
  const std::string_view versionText = parts.size() > 1 ? parts[1] : std::string_view();
  const auto [stop, error] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), found);
  // The version must be digits to its end and above zero: "1" is read, while "1x", "0" and a
  // number too large for an int are not.
  const bool versionRead = error == std::errc() && stop == versionText.data() + versionText.size() && found > 0;
  // An empty version is let through to the Truncated case below, as a code cut off right after
  // "BEAMORA-SAVE." looks like that.
  if (parts.size() > 1 && !versionText.empty() && !versionRead) return Refuse(Fault::NotACode, "");
  // A newer game may lay out the rest differently; its version is all that can be read.
  if (versionRead && found > version) return Refuse(Fault::FutureVersion, std::to_string(found));
  // "BEAMORA-SAVE.1.abc" has three parts and ends here, as does a checksum with digits cut off.
  if (parts.size() != 4 || parts[3].size() != kChecksumDigits || !versionRead) {
    return Refuse(Fault::Truncated, "");
  }
  // Everything before the last dot, exactly the text Seal computed the checksum over; the extra 1
  // is that dot.
  const std::string_view signedPart = code.substr(0, code.size() - kChecksumDigits - 1);
  // Compared before decoding, so a mistyped character is reported as damage and not as bad base64
  // or a bad value.
  if (ChecksumText(signedPart) != parts[3]) return Refuse(Fault::Checksum, "");
  const std::optional<std::string> list = FromBase64(parts[2]);
  if (!list) return Refuse(Fault::NotACode, "the key list is not base64");
  Reading reading = ReadEntries(*list);
  return reading.ok() ? CheckEntries(std::move(reading), limits) : reading;
}

bool Apply(const Entries& entries, PrefsStore& store) {
  // Keys the store has but the entries lack go back to their whenAbsent value; otherwise old
  // progress would mix with the loaded one. Keys FindSaveKey does not know stay untouched.
  for (const PrefsKey& key : store.Keys()) {
    if (Find(entries, key.name)) continue;
    if (const std::optional<SaveKey> known = FindSaveKey(key.name)) {
      std::visit([&](const auto& value) { Set(store, key.name, value); }, known->whenAbsent);
    }
  }
  for (const auto& entry : entries) {  // a lambda may not capture a structured binding under clang 14
    std::visit([&](const auto& typed) { Set(store, entry.first, typed); }, entry.second);
  }
  store.Flush();
  // True only when the flush left nothing waiting and the store can save. On false the new values
  // have already been set, and nothing here takes them back.
  return store.CanSave() && !store.HasPendingWrites();
}

Summary Summarise(const Entries& entries) {
  // Starts from the values of a new game, gold "10" and level 1, which remain when a key is
  // absent, has another kind or holds gold that does not parse.
  Summary summary{std::string(UConst::Value_DefaultGoldCount), 1};
  if (const PrefsValue* gold = Find(entries, UConst::Key_GoldCount)) {
    BigNumber amount;
    if (const std::string* text = std::get_if<std::string>(gold); text && BigNumber::TryParse(*text, amount)) {
      summary.gold = amount.ToText();
    }
  }
  if (const PrefsValue* level = Find(entries, UConst::Key_LevelId)) {
    if (const int* id = std::get_if<int>(level)) summary.level = *id;
  }
  return summary;
}

std::string Describe(const Reading& reading) {
  switch (reading.fault) {
    case Fault::None:
      return "the code is good";
    case Fault::NotACode:
      return reading.detail.empty() ? "this is not a Beamora save code"
                                    : "this is not a Beamora save code (" + reading.detail + ")";
    case Fault::Truncated:
      return "the save code is incomplete: part of it is missing";
    case Fault::Checksum:
      return "the save code is damaged: its checksum does not match";
    case Fault::FutureVersion:
      // For this fault `detail` is just the version number as Read found it.
      return fmt::format("the save code was made by a newer version of the game (code version {}, this game reads "
                         "version {}); update the game first",
                         reading.detail, version);
    case Fault::UnknownKey:
      return "the save code holds a key this game does not use: " + reading.detail;
    case Fault::BadValue:
      return "the save code holds a value the game cannot read: " + reading.detail;
    case Fault::NoTables:
      return "the game's tables cannot be read, so the save code cannot be checked: " + reading.detail;
  }
  // Reached only by a fault value that has no case above.
  return "the save code cannot be read";
}

}  // namespace SaveCode
