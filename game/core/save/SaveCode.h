#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsValues.h"

class PrefsStore;
struct SaveLimits;

/// The whole store as one line of plain text that moves progress between devices and builds:
/// "BEAMORA-SAVE.<version>.<base64 of the key list>.<CRC-32 of what comes before, 8 hex digits>".
/// The key list is JSON: [[key, "i"|"f"|"s", value], …] sorted by key.
namespace SaveCode {

constexpr int version = 1;
/// The longest code read: a whole store's progress is a few kilobytes.
constexpr size_t maxBytes = 1 << 20;

/// The store's keys and values, sorted by key.
using Entries = std::vector<std::pair<std::string, PrefsValue>>;

/// Why a code was refused.
enum class Fault { None, NotACode, Truncated, Checksum, FutureVersion, UnknownKey, BadValue, NoTables };

/// A code read and checked.
struct Reading {
  Fault fault = Fault::None;
  std::string detail;  ///< for people: the key and what is wrong with it, the version found …
  Entries entries;     ///< only when there is no fault
  bool ok() const { return fault == Fault::None; }
};

Entries EntriesOf(const PrefsStore& store);
/// The code around a key list already written as JSON: prefix, version, base64 and checksum.
std::string Seal(std::string_view keyList);
std::string Write(const Entries& entries);
inline std::string Write(const PrefsStore& store) { return Write(EntriesOf(store)); }

/// Reads a code (white space around it is ignored) and checks its size (maxBytes), the
/// version, the checksum, that every key is one the game uses, that it holds progress (the
/// gold) and that every value is one the game itself could have written with these tables.
Reading Read(std::string_view code, const SaveLimits& limits);
/// The same against the tables shipped with the build; Fault::NoTables when they cannot be read.
Reading Read(std::string_view code);

/// Makes `store` hold exactly the code's progress: every key of the code is written, and a key
/// of the game that the store has but the code lacks is written with the value the game reads
/// when it is absent (the game never deletes keys). Commits once and waits for the disk;
/// returns whether the disk has it all.
bool Apply(const Entries& entries, PrefsStore& store);

/// The gold and level a code holds, as the game would show them ("10" and 1 when absent).
struct Summary {
  std::string gold;
  int level = 1;
};
Summary Summarise(const Entries& entries);

/// The refusal as one English sentence for the command line and the log.
std::string Describe(const Reading& reading);

}  // namespace SaveCode
