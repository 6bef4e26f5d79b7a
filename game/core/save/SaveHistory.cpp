/*
 * Labels points of the store's history with notes and turns that history, together with the
 * backups, into one list of saves. NoteOf writes the notes that MarkStep, MarkHourIfDue and
 * ReplaceProgress hand to the store, and List gets the step back through ReadNote. A replacement
 * goes through the same history first, so the old progress stays in it.
 */
#include "game/core/save/SaveHistory.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/UtilTime.h"
#include "game/core/save/SaveBackups.h"

namespace {

// Kept on disk in the notes: the names never change.
constexpr const char* kStepNames[] = {"buy",   "drop",  "merge", "upgrade", "unlock",        "final",
                                      "claim", "bot",   "hour",  "before-import", "before-restore"};

SaveCode::Entries Sorted(const PrefsChanges& values) {
  SaveCode::Entries entries(values.begin(), values.end());
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

}  // namespace

namespace SaveHistory {

std::string NoteOf(SaveStep step, const std::string& detail) {
  // The step's value is the index, so kStepNames must keep the order and length of SaveStep.
  const std::string name = kStepNames[static_cast<size_t>(step)];
  return detail.empty() ? name : name + ":" + detail;
}

bool ReadNote(const std::string& note, SaveStep& step, std::string& detail) {
  const size_t colon = note.find(':');
  // Only the first colon splits: "unlock:3" gives "unlock" and "3", and a detail may hold colons
  // itself. Without a colon the whole note is the name.
  const std::string name = note.substr(0, colon);
  const auto found = std::find(std::begin(kStepNames), std::end(kStepNames), name);
  if (found == std::end(kStepNames)) return false;
  step = static_cast<SaveStep>(found - std::begin(kStepNames));
  detail = colon == std::string::npos ? std::string() : note.substr(colon + 1);
  return true;
}

void MarkStep(SaveStep step, const std::string& detail) {
  Engine::Get().Prefs().MarkHistory({HistoryKind::Step, Util::NowMesc(), NoteOf(step, detail)});
}

void MarkHourIfDue(PrefsStore& store, int64_t nowMs) {
  const std::optional<int64_t> newest = store.NewestHistoryTime(HistoryKind::Hourly);
  if (newest && nowMs - *newest < kHourMs) return;
  store.MarkHistory({HistoryKind::Hourly, nowMs, NoteOf(SaveStep::Hourly)});
}

std::vector<SavePoint> List(const std::vector<HistoryPoint>& points, const std::vector<SaveBackup>& backups) {
  std::vector<SavePoint> list;
  for (auto point = points.rbegin(); point != points.rend(); ++point) {
    SavePoint entry;
    entry.atMs = point->atMs;
    SaveStep step{};
    if (ReadNote(point->note, step, entry.detail)) entry.step = step;
    entry.values = Sorted(point->values);
    entry.summary = SummaryOf(entry.values);
    list.push_back(std::move(entry));
  }
  for (const SaveBackup& backup : backups) {
    if (!backup.readable) continue;
    SavePoint entry;
    entry.backupNumber = backup.number;
    entry.atMs = std::chrono::duration_cast<std::chrono::milliseconds>(backup.madeAt.time_since_epoch()).count();
    entry.values = backup.entries;
    entry.summary = SummaryOf(entry.values);
    list.push_back(std::move(entry));
  }
  // Points went in last to first and ahead of the backups; the stable sort keeps that order among
  // equal times.
  std::stable_sort(list.begin(), list.end(), [](const SavePoint& a, const SavePoint& b) { return a.atMs > b.atMs; });
  return list;
}

bool ReplaceProgress(PrefsStore& store, const SaveCode::Entries& values, SaveStep before, int64_t nowMs,
                     SaveCode::KeyFilter only) {
  store.MarkHistory({HistoryKind::Step, nowMs, NoteOf(before)});
  // A mark waits for the next commit. Without this flush it would go out with Apply's commit, when
  // the old values are already overwritten.
  store.Flush();
  return SaveCode::Apply(values, store, only);
}

}  // namespace SaveHistory
