/*
 * Picks the text for a history point, trying the backup number first and then the recorded step.
 */
#include "ui/panels/SaveSteps.h"

#include "framework/localization/Localization.h"
#include "game/core/save/SaveHistory.h"

namespace SaveSteps {

std::string Text(const SavePoint& point) {
  // A backup number other than 0 decides the text even when the point has a step as well.
  if (point.backupNumber) return LocalFormat("history_backup", {std::to_string(point.backupNumber)});
  if (!point.step) return LocalText("history_step_unknown");
  switch (*point.step) {
    case SaveStep::BoughtProp:
      return LocalText("history_step_buy");
    case SaveStep::MovedProp:
      return LocalText("history_step_drop");
    case SaveStep::MergedProps:
      return LocalFormat("history_step_merge", {point.detail});
    case SaveStep::Upgraded:
      // Here the detail becomes part of the key, so each kind of upgrade needs a text of its own;
      // merges and unlocked levels fill it into one format each.
      return LocalText("history_step_upgrade_" + point.detail);
    case SaveStep::UnlockedLevel:
      return LocalFormat("history_step_unlock", {point.detail});
    case SaveStep::FinalPurchase:
      return LocalText("history_step_final");
    case SaveStep::ClaimedMission:
      return LocalText("history_step_claim");
    case SaveStep::StartedBot:
      return LocalText("history_step_bot");
    case SaveStep::Hourly:
      return LocalText("history_step_hour");
    case SaveStep::BeforeImport:
      return LocalText("history_step_before_import");
    case SaveStep::BeforeRestore:
      return LocalText("history_step_before_restore");
  }
  return LocalText("history_step_unknown");
}

}  // namespace SaveSteps
