/*
 * Reduces a save's entries to the few values two saves are compared by, and orders two such
 * summaries. SummaryOf looks each key up through Typed and falls back to a default where it finds
 * nothing usable.
 */
#include "game/core/save/ProgressSummary.h"

#include <charconv>
#include <string_view>

#include "game/core/UConst.h"

namespace {

// The result points into `entries` and lasts only as long as they stay unchanged.
const PrefsValue* Find(const SaveCode::Entries& entries, std::string_view key) {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

template <class T>
std::optional<T> Typed(const SaveCode::Entries& entries, std::string_view key) {
  const PrefsValue* value = Find(entries, key);
  // A value stored under another kind counts as absent, so the caller's default applies.
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  return typed ? std::optional<T>(*typed) : std::nullopt;
}

std::optional<int64_t> Milliseconds(const std::string& text) {
  int64_t ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The number must fill the whole text: "12a", " 12" and an out-of-range number all give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return ms;
}

}  // namespace

ProgressSummary SummaryOf(const SaveCode::Entries& entries) {
  ProgressSummary summary;
  const std::string gold = Typed<std::string>(entries, UConst::Key_GoldCount).value_or(std::string(UConst::Value_DefaultGoldCount));
  BigNumber::TryParse(gold, summary.gold);
  summary.level = Typed<int>(entries, UConst::Key_LevelId).value_or(1);
  summary.playSeconds = Typed<int>(entries, UConst::Key_PlayTime).value_or(0);
  if (const std::optional<std::string> exported = Typed<std::string>(entries, UConst::Key_ExportTime)) {
    summary.exportedAtMs = Milliseconds(*exported);
  }
  return summary;
}

int CompareProgress(const ProgressSummary& a, const ProgressSummary& b) {
  // Level 5 with 1 gold is ahead of level 4 with any amount.
  if (a.level != b.level) return a.level > b.level ? 1 : -1;
  if (a.gold != b.gold) return a.gold > b.gold ? 1 : -1;
  if (a.playSeconds != b.playSeconds) return a.playSeconds > b.playSeconds ? 1 : -1;
  return 0;
}
