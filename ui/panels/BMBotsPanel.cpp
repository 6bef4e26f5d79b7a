/*
 * Keeps two sets of bot displays: the panel's rows, bound by place to the data manager's bots
 * list, and the indicators on the main screen's strip. Rows are added through BindRows and not
 * removed here; indicators are made on request and packed side by side in LateUpdate.
 */
#include "ui/panels/BMBotsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMPanelRows.h"
#include "ui/panels/BotsMainPanelItem.h"
#include "ui/panels/BotsPanelItem.h"

void BMBotsPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
  UpdateBotsItemList();
}

void BMBotsPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  BMPanel::WireCloseButtons(*this);
}

void BMBotsPanel::Show() {
  BasePanelV2::Show();
  UpdateBotsItemList();
}

void BMBotsPanel::UpdateBotsItemList() {
  const BMPanel::RowList rows{itemPrefab, gridTsf, rowGrid, "BMBotsPanel"};
  BMPanel::BindRows(rows, itemList, DataManagerBeamora::Instance().botsDataList.size());
}

void BMBotsPanel::RefreshTexts() {
  for (BotsPanelItem* item : itemList) item->UpdateTexts();
}

void BMBotsPanel::UpdateBotsState() {
  // The bots list may have outgrown the rows since the last binding. With 3 rows and 4 entries
  // this makes row 3 and runs Init again on rows 0 to 2 before the ticks.
  if (itemList.size() < DataManagerBeamora::Instance().botsDataList.size()) UpdateBotsItemList();
  for (BotsPanelItem* item : itemList) item->ItemTick();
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
    // A hidden indicator takes no space, so the later ones close up: if each were 100 wide with a
    // spacing of 10 and the second of three were hidden, the third would stand at 110.
    if (!item->icon || !item->icon->gameObject().activeSelf()) continue;
    RectTransform& rect = RectTransform::Of(item->gameObject());
    // Written only when the place changed, so a settled strip is not laid out again.
    if (rect.anchoredPosition().x != left) rect.SetAnchoredPosition({left, 0});
    left += rect.Size().x + kMainItemSpacing;
  }
}
