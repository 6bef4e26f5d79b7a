#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsHistory.h"
#include "game/core/save/ProgressSummary.h"
#include "game/core/save/SaveCode.h"

class PrefsStore;
struct SaveBackup;

/// What a point of the history was made for: a step of the player, the hour, or the progress
/// that an import or a restore is about to replace.
enum class SaveStep {
  BoughtProp,
  MovedProp,
  MergedProps,  ///< detail: the level of the merged prop
  Upgraded,     ///< detail: the UpgradeType's name
  UnlockedLevel,  ///< detail: the level unlocked
  FinalPurchase,
  ClaimedMission,  ///< detail: the MissionType's name
  StartedBot,      ///< detail: the bot's id
  Hourly,
  BeforeImport,
  BeforeRestore,
};

/// One entry of the saves list: a point of the store's history or one of its rotating backups.
struct SavePoint {
  int backupNumber = 0;  ///< 0 for a point of the history
  int64_t atMs = 0;      ///< when it was made, milliseconds since the Unix epoch
  std::optional<SaveStep> step;  ///< none for a backup, or a note this build does not know
  std::string detail;
  SaveCode::Entries values;  ///< every value it holds, sorted by key
  ProgressSummary summary;
};

/// The saves' history as the game keeps it in the store's history (the store keeps the
/// values; the game says what each point was).
namespace SaveHistory {

inline constexpr int64_t kHourMs = 60 * 60 * 1000;

/// The note of a point, "step" or "step:detail", and back; false for a note of another build.
std::string NoteOf(SaveStep step, const std::string& detail = {});
bool ReadNote(const std::string& note, SaveStep& step, std::string& detail);

/// Asks for a point of the player's step with the store's next commit, at the device's time.
void MarkStep(SaveStep step, const std::string& detail = {});
/// Asks for an hourly point when the newest is an hour old or there is none.
void MarkHourIfDue(PrefsStore& store, int64_t nowMs);

/// The history's points and the backups as one list, newest first.
std::vector<SavePoint> List(const std::vector<HistoryPoint>& points, const std::vector<SaveBackup>& backups);

/// Keeps the store's progress as a point made `before` the change (and waits for the disk),
/// then writes `values` into it as SaveCode::Apply does (with `only`, just those keys: a
/// restore of a history point passes IsProgressKey, so the settings stay as they are).
/// Returns whether the disk has it all.
bool ReplaceProgress(PrefsStore& store, const SaveCode::Entries& values, SaveStep before, int64_t nowMs,
                     SaveCode::KeyFilter only = nullptr);

}  // namespace SaveHistory
