#include "ui/panels/BMMissionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/BMMissionPanelItem.h"

void BMMissionPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMMissionPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  const auto close = [this] {
    BMPanel::PlaySound(SoundType::BtnClick);
    Hide();
  };
  if (btnClose) btnClose->onClick.AddListener(close);
  if (bgClose) bgClose->onClick.AddListener(close);
}

void BMMissionPanel::Show() {
  BasePanelV2::Show();
  UpdateMissionList();
}

void BMMissionPanel::UpdateMissionList() {
  std::vector<MissionData>& missions = DataManagerBeamora::Instance().missionDataList;
  for (size_t i = 0; i < missions.size(); ++i) {
    if (i == itemList.size()) {
      BMMissionPanelItem* item = CreateItem();
      if (!item) return;
      itemList.push_back(item);
    }
    itemList[i]->Init(missions[i]);
  }
}

BMMissionPanelItem* BMMissionPanel::CreateItem() {
  if (!missionItemPrefab || !missionListGrid) {
    Log::Error("BMMissionPanel: no row template or list; the missions are not shown");
    return nullptr;
  }
  BMMissionPanelItem* item = Util::CreateItem<BMMissionPanelItem>(missionItemPrefab, &missionListGrid->transform());
  if (!item) {
    Log::Error("BMMissionPanel: the row template has no BMMissionPanelItem");
    return nullptr;
  }
  RectTransform& rect = RectTransform::Of(item->gameObject());
  const float pitch = rect.Size().y + kItemSpacing;
  rect.SetAnchoredPosition({0, -pitch * static_cast<float>(itemList.size())});
  return item;
}
