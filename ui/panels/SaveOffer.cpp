/*
 * Turns a save code or a history point into a question to the player, and replaces the progress
 * once it is confirmed. OfferCode refuses blank or faulty input with a tip and returns before
 * anything is offered; OfferPoint starts from values already held. Both end in Offer, which
 * summarises the current progress, compares the two sides and hands the box a callback that does
 * the replacing and the restart. The SaveStep passed along tells the two ways apart.
 */
#include "ui/panels/SaveOffer.h"

#include <ctime>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/UtilTime.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/display/AmountText.h"
#include "game/core/save/ProgressKeys.h"
#include "game/core/save/ProgressSummary.h"
#include "game/core/save/SaveHistory.h"
#include "game/core/save/SaveLimits.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/SaveSteps.h"
#include "uikit/UIManager.h"

namespace {

const char* RefusalKey(SaveCode::Fault fault, SaveOffer::Source source) {
  // Faults with a wording of their own are answered whatever the source; the rest depend on where
  // the code was found, so NotACode gives save_code_not_code for the clipboard and
  // saves_file_not_code for a file.
  switch (fault) {
    case SaveCode::Fault::Truncated:
      return "save_code_truncated";
    case SaveCode::Fault::Checksum:
      return "save_code_damaged";
    case SaveCode::Fault::FutureVersion:
      return "save_code_newer";
    case SaveCode::Fault::UnknownKey:
      return "save_code_unknown_key";
    case SaveCode::Fault::BadValue:
      return "save_code_bad_value";
    case SaveCode::Fault::None:
    case SaveCode::Fault::NotACode:
    case SaveCode::Fault::NoTables:
      break;
  }
  switch (source) {
    case SaveOffer::Source::File:
      return "saves_file_not_code";
    case SaveOffer::Source::Link:
      return "saves_link_not_code";
    case SaveOffer::Source::Clipboard:
      break;
  }
  return "save_code_not_code";
}

// A code is checked against the tables the game plays with.
SaveCode::Reading ReadCode(const std::string& code) {
  // Without a data manager there are no tables to check against, so the code is read without
  // limits.
  if (!DataManagerBeamora::HasInstance()) return SaveCode::Read(code);
  const DataManagerBeamora& data = DataManagerBeamora::Instance();
  return SaveCode::Read(code, SaveLimits{data.levelDB, data.propDB, data.botsDB, data.missionDB});
}

std::string PlayTimeText(int seconds) {
  // 3725 seconds give 1 hour and 62 % 60 = 2 minutes; the seconds left over are dropped.
  return LocalFormat("saves_play_time", {std::to_string(seconds / 3600), std::to_string(seconds / 60 % 60)});
}

// "{gold} gold, level {level}, {time} played" in the player's words.
std::string ProgressText(const ProgressSummary& summary) {
  return LocalFormat("saves_progress", {ShownAmount(summary.gold), std::to_string(summary.level),
                                        PlayTimeText(summary.playSeconds)});
}

// What the current progress holds, with this second's gold and board in the store first.
ProgressSummary CurrentProgress() {
  if (DataManagerBeamora::HasInstance()) DataManagerBeamora::Instance().SaveProgress();
  return SummaryOf(SaveCode::EntriesOf(Engine::Get().Prefs()));
}

std::string Verdict(const ProgressSummary& offered, const ProgressSummary& current) {
  // The offered side comes first, so 1 means it is further than the current one; anything but 1
  // and -1 reads as equally far.
  switch (CompareProgress(offered, current)) {
    case 1:
      return LocalText("saves_further");
    case -1:
      return LocalText("saves_behind");
    default:
      return LocalText("saves_as_far");
  }
}

void Offer(std::string described, const ProgressSummary& offered, SaveCode::Entries values, SaveStep before,
           std::function<void()> restartGame) {
  const ProgressSummary current = CurrentProgress();
  const std::string question = fmt::format("{}\n{}\n{}\n{}", described, LocalFormat("saves_current", {ProgressText(current)}),
                                           Verdict(offered, current), LocalText("saves_kept"));
  // The callback owns the values, so it does not need the caller's reading or point to exist when
  // the player answers.
  auto confirmed = [values = std::move(values), before, restart = std::move(restartGame)] {
    // Only a point's progress goes back; an imported code brings its settings with it.
    const SaveCode::KeyFilter only = before == SaveStep::BeforeImport ? nullptr : &IsProgressKey;
    // A store that cannot save keeps the progress in memory and the game says so in its banner.
    if (SaveHistory::ReplaceProgress(Engine::Get().Prefs(), values, before, Util::NowMesc(), only)) {
      Log::Info("saved progress replaced");
    } else {
      Log::Warning("saved progress replaced, but it cannot be saved yet");
    }
    if (restart) restart();
  };
  const std::string ok = LocalText(before == SaveStep::BeforeImport ? "save_import_ok" : "saves_restore_ok");
  UIManager::Instance().ShowTwoBtnBox(question, ok, LocalText("save_import_cancel"), confirmed, nullptr);
}

}  // namespace

namespace SaveOffer {

std::string TimeText(int64_t atMs) {
  // The division drops the milliseconds, as time_t counts whole seconds here. localtime_r fills
  // the tm given to it, not one shared by the process.
  const std::time_t seconds = static_cast<std::time_t>(atMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void OfferCode(const std::string& code, Source source, std::function<void()> restartGame) {
  if (code.find_first_not_of(" \t\r\n") == std::string::npos) {
    // Blank input is caught before parsing: the clipboard has its own words for being empty, while
    // a blank file or link counts as not a code.
    BMPanel::Refuse(source == Source::Clipboard ? "save_code_empty" : RefusalKey(SaveCode::Fault::NotACode, source));
    return;
  }
  SaveCode::Reading reading = ReadCode(code);
  if (!reading.ok()) {
    Log::Warning("save code refused: " + SaveCode::Describe(reading));
    BMPanel::Refuse(RefusalKey(reading.fault, source));
    return;
  }
  // Taken before the entries are moved into Offer below, after which reading.entries can no longer
  // be relied on.
  const ProgressSummary offered = SummaryOf(reading.entries);
  const std::string exported = offered.exportedAtMs ? TimeText(*offered.exportedAtMs) : LocalText("saves_time_unknown");
  Offer(LocalFormat("saves_offer_code", {ProgressText(offered), exported}), offered, std::move(reading.entries),
        SaveStep::BeforeImport, std::move(restartGame));
}

void OfferPoint(const SavePoint& point, std::function<void()> restartGame) {
  const std::string described =
      LocalFormat("saves_offer_point", {TimeText(point.atMs), SaveSteps::Text(point), ProgressText(point.summary)});
  // The point is const and stays whole, so its values are copied into the offer.
  Offer(described, point.summary, point.values, SaveStep::BeforeRestore, std::move(restartGame));
}

}  // namespace SaveOffer
