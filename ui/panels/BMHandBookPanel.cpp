#include "ui/panels/BMHandBookPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/BMHandBookItem.h"

void BMHandBookPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMHandBookPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  const auto close = [this] {
    BMPanel::PlaySound(SoundType::BtnClick);
    Hide();
  };
  if (btnClose) btnClose->onClick.AddListener(close);
  if (bgClose) bgClose->onClick.AddListener(close);
}

void BMHandBookPanel::Show() {
  BasePanelV2::Show();
  UpdateHandBookList();
}

void BMHandBookPanel::UpdateHandBookList() {
  const std::vector<HandBookDBData>& rows = DataManagerBeamora::Instance().handbookDB.dataList;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == itemList.size()) {
      BMHandBookItem* item = CreateItem();
      if (!item) return;
      itemList.push_back(item);
    }
    itemList[i]->Init(rows[i]);
  }
}

BMHandBookItem* BMHandBookPanel::CreateItem() {
  if (!handBookPrefab || !gridTsf) {
    Log::Error("BMHandBookPanel: no entry template or list; the handbook is not shown");
    return nullptr;
  }
  BMHandBookItem* item = Util::CreateItem<BMHandBookItem>(handBookPrefab, &gridTsf->transform());
  if (!item) {
    Log::Error("BMHandBookPanel: the entry template has no BMHandBookItem");
    return nullptr;
  }
  RectTransform& rect = RectTransform::Of(item->gameObject());
  const float pitch = rect.Size().y + kItemSpacing;
  rect.SetAnchoredPosition({0, -pitch * static_cast<float>(itemList.size())});
  return item;
}
