/*
 * Binds the handbook's entries to the handbook table on each opening, and rewrites their texts
 * when the language changes.
 */
#include "ui/panels/BMHandBookPanel.h"

#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMPanelRows.h"
#include "ui/panels/BMHandBookItem.h"

void BMHandBookPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMHandBookPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  BMPanel::WireCloseButtons(*this);
}

void BMHandBookPanel::Show() {
  BasePanelV2::Show();
  UpdateHandBookList();
}

// Entries not made yet need no refresh: they read the current language when they are filled.
void BMHandBookPanel::RefreshTexts() {
  for (BMHandBookItem* item : itemList) item->UpdateText();
}

void BMHandBookPanel::UpdateHandBookList() {
  const BMPanel::RowList rows{handBookPrefab, gridTsf, rowGrid, "BMHandBookPanel"};
  BMPanel::BindRows(rows, itemList, DataManagerBeamora::Instance().handbookDB.dataList.size());
}
