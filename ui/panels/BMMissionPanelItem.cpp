/*
 * Shows one mission in a row and lets the player claim its reward. Init stores the index and sets
 * what depends on the mission's type, then UpdateItem fills in what changes with progress. The row
 * holds an index, not a pointer, and looks the mission up through Mission() each time, doing
 * nothing when there is no such entry. A click goes to OnGetRewardClick, which acts on the
 * mission's state at that moment and redraws the row after a claim.
 */
#include "ui/panels/BMMissionPanelItem.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/MissionData.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMPanelRows.h"
#include "framework/localization/Localization.h"

namespace {

// A mission's texts are keyed by its type's member name: "mission_name_GoldCount" takes the
// current stage as {0}, "mission_desc_GoldCount" the target as {0} and the progress as {1}. A
// type outside the list has no texts.
std::string MissionText(std::string_view kind, MissionType type, const std::vector<std::string>& values) {
  const std::string_view name = ToName(type);
  return name.empty() ? std::string() : LocalFormat("mission_" + std::string(kind) + "_" + std::string(name), values);
}

// A number printed with the decimals .00 loses them: "10.00" reads "10".
std::string WithoutZeroDecimals(std::string text) {
  // The search resumes where it erased, so both amounts in a text are handled: "5.00/10.00"
  // becomes "5/10".
  for (size_t at = text.find(".00"); at != std::string::npos; at = text.find(".00", at)) text.erase(at, 3);
  return text;
}

}  // namespace

void BMMissionPanelItem::Start() {
  if (getRewardBtn) getRewardBtn->onClick.AddListener([this] { OnGetRewardClick(); });
}

void BMMissionPanelItem::Init(size_t index) {
  missionIndex = index;
  const MissionData* mission = Mission();
  if (!mission) return;
  const MissionData& md = *mission;
  gameObject().SetName("item_" + std::string(ToName(md.missionType)));
  if (iconBg) iconBg->color = md.missionColor;
  if (prograssBar) prograssBar->color = md.missionColor;
  if (missionIcon) missionIcon->sprite = BeamoraTool::Instance().GetMissionIcon(md.missionType);
  UpdateItem();
}

MissionData* BMMissionPanelItem::Mission() const {
  return BMPanel::EntryAt(DataManagerBeamora::Instance().missionDataList, missionIndex);
}

void BMMissionPanelItem::UpdateItem() {
  const MissionData* mission = Mission();
  if (!mission) return;
  const MissionData& md = *mission;
  if (missionNameText) {
    missionNameText->text = WithoutZeroDecimals(MissionText("name", md.missionType, {std::to_string(md.curLevel)}));
  }
  if (progressText) {
    progressText->text = WithoutZeroDecimals(
        MissionText("desc", md.missionType, {md.targetValue.ToText(), md.curValue.ToText()}));
  }
  const bool cleared = md.missionState == MissionState::Clear;
  if (rewardRoot) rewardRoot->SetActive(!cleared);
  if (clearRoot) clearRoot->SetActive(cleared);
  // The reward block is hidden from here on, so its amount and mask need no update.
  if (cleared) return;
  if (rewardCountText) rewardCountText->text = md.rewardCount.ToText();
  if (progressSlider) progressSlider->SetValue(md.MissionProgress());
  // Only a stage ready to claim loses the shade; the button takes clicks either way.
  if (maskObj) maskObj->SetActive(md.missionState != MissionState::Reward);
}

void BMMissionPanelItem::OnGetRewardClick() {
  MissionData* mission = Mission();
  if (!mission) return;
  switch (mission->missionState) {
    case MissionState::Normal:
      BMPanel::Refuse("tip_mission_not_done");
      return;
    case MissionState::Reward:
      BMPanel::PlaySound(SoundType::GetGold);
      mission->GetReward();
      // Redrawn after the claim, so the row shows the state GetReward left, be it a next stage or
      // the cleared mark.
      UpdateItem();
      return;
    case MissionState::Clear: return;
  }
}
