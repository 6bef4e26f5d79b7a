#include "ui/panels/BMBotsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/BotsMainPanelItem.h"
#include "ui/panels/BotsPanelItem.h"

void BMBotsPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
  UpdateBotsItemList();
}

void BMBotsPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  const auto close = [this] {
    BMPanel::PlaySound(SoundType::BtnClick);
    Hide();
  };
  if (btnClose) btnClose->onClick.AddListener(close);
  if (bgClose) bgClose->onClick.AddListener(close);
}

void BMBotsPanel::Show() {
  BasePanelV2::Show();
  UpdateBotsItemList();
}

void BMBotsPanel::UpdateBotsItemList() {
  std::vector<BotsData>& bots = DataManagerBeamora::Instance().botsDataList;
  for (size_t i = 0; i < bots.size(); ++i) {
    if (i == itemList.size()) {
      BotsPanelItem* item = CreateItem();
      if (!item) return;
      itemList.push_back(item);
    }
    itemList[i]->Init(bots[i]);
  }
}

void BMBotsPanel::UpdateBotsState() {
  if (itemList.size() < DataManagerBeamora::Instance().botsDataList.size()) UpdateBotsItemList();
  for (BotsPanelItem* item : itemList) item->ItemTick();
}

BotsPanelItem* BMBotsPanel::CreateItem() {
  if (!itemPrefab || !gridTsf) {
    Log::Error("BMBotsPanel: no row template or list; the bots are not shown");
    return nullptr;
  }
  BotsPanelItem* item = Util::CreateItem<BotsPanelItem>(itemPrefab, &gridTsf->transform());
  if (!item) {
    Log::Error("BMBotsPanel: the row template has no BotsPanelItem");
    return nullptr;
  }
  RectTransform& rect = RectTransform::Of(item->gameObject());
  const float pitch = rect.Size().y + kItemSpacing;
  rect.SetAnchoredPosition({0, -pitch * static_cast<float>(itemList.size())});
  return item;
}

BotsMainPanelItem* BMBotsPanel::CreateMainItem() {
  if (!mainItemPrefab || !mainGridTsf) {
    Log::Warning("BMBotsPanel: no indicator template or strip; running bots show only in the panel");
    return nullptr;
  }
  BotsMainPanelItem* item = Util::CreateItem<BotsMainPanelItem>(mainItemPrefab, &mainGridTsf->transform());
  if (!item) {
    Log::Error("BMBotsPanel: the indicator template has no BotsMainPanelItem");
    return nullptr;
  }
  mainItemList.push_back(item);
  return item;
}

void BMBotsPanel::LateUpdate() {
  float left = 0;
  for (BotsMainPanelItem* item : mainItemList) {
    if (!item->icon || !item->icon->gameObject().activeSelf()) continue;
    RectTransform& rect = RectTransform::Of(item->gameObject());
    if (rect.anchoredPosition().x != left) rect.SetAnchoredPosition({left, 0});
    left += rect.Size().x + kMainItemSpacing;
  }
}
