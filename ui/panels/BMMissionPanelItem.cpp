#include "ui/panels/BMMissionPanelItem.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/MissionData.h"
#include "ui/main/BMPanelCommon.h"

namespace {

struct MissionTexts {
  std::string_view name;         // {0}: the current stage
  std::string_view description;  // {0}: the target, {1}: the progress
};

MissionTexts TextsOf(MissionType type) {
  switch (type) {
    case MissionType::NewPropCount: return {"道具 Lv{0}", "制作{0}次新道具 ({1}/{0})"};
    case MissionType::MegreTimes: return {"合并 Lv{0}", "合并{0}次道具 ({1}/{0})"};
    case MissionType::LaunchLightCount: return {"光线 Lv{0}", "发射{0}次光线 ({1}/{0})"};
    case MissionType::GoldCount: return {"金币 Lv{0}", "收获{0}金币 ({1}/{0})"};
    case MissionType::ScatteLightTimes: return {"散射 Lv{0}", "散射光线{0}次 ({1}/{0})"};
    case MissionType::ReflectLightTimes: return {"反射 Lv{0}", "反射光线{0}次 ({1}/{0})"};
    case MissionType::Level: return {"关卡 Lv{0}", "通过第{0}关 ({1}/{0})"};
  }
  return {};
}

// A number printed with the decimals .00 loses them: "10.00" reads "10".
std::string WithoutZeroDecimals(std::string text) {
  for (size_t at = text.find(".00"); at != std::string::npos; at = text.find(".00", at)) text.erase(at, 3);
  return text;
}

}  // namespace

void BMMissionPanelItem::Start() {
  if (getRewardBtn) getRewardBtn->onClick.AddListener([this] { OnGetRewardClick(); });
}

void BMMissionPanelItem::Init(MissionData& md) {
  missionData = &md;
  gameObject().SetName("item_" + std::string(ToName(md.missionType)));
  if (iconBg) iconBg->color = md.missionColor;
  if (prograssBar) prograssBar->color = md.missionColor;
  if (missionIcon) missionIcon->sprite = BeamoraTool::Instance().GetMissionIcon(md.missionType);
  UpdateItem();
}

void BMMissionPanelItem::UpdateItem() {
  if (!missionData) return;
  const MissionData& md = *missionData;
  const MissionTexts texts = TextsOf(md.missionType);
  if (missionNameText) {
    missionNameText->text = WithoutZeroDecimals(fmt::format(fmt::runtime(texts.name), md.curLevel));
  }
  if (progressText) {
    progressText->text = WithoutZeroDecimals(
        fmt::format(fmt::runtime(texts.description), md.targetValue.ToText(), md.curValue.ToText()));
  }
  const bool cleared = md.missionState == MissionState::Clear;
  if (rewardRoot) rewardRoot->SetActive(!cleared);
  if (clearRoot) clearRoot->SetActive(cleared);
  if (cleared) return;
  if (rewardCountText) rewardCountText->text = md.rewardCount.ToText();
  if (progressSlider) progressSlider->SetValue(md.MissionProgress());
  if (maskObj) maskObj->SetActive(md.missionState != MissionState::Reward);
}

void BMMissionPanelItem::OnGetRewardClick() {
  if (!missionData) return;
  switch (missionData->missionState) {
    case MissionState::Normal:
      BMPanel::Refuse("任务暂未达成");
      return;
    case MissionState::Reward:
      BMPanel::PlaySound(SoundType::GetGold);
      missionData->GetReward();
      UpdateItem();
      return;
    case MissionState::Clear: return;
  }
}
