/*
 * Fits the shared pop-up base to a list of missions: Show opens the panel through the base first,
 * then passes the row template, parent, grid and list size to the shared row binder.
 */
#include "ui/panels/BMMissionPanel.h"

#include "game/core/DataManagerBeamora.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMPanelRows.h"
#include "ui/panels/BMMissionPanelItem.h"

void BMMissionPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMMissionPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  BMPanel::WireCloseButtons(*this);
}

void BMMissionPanel::Show() {
  BasePanelV2::Show();
  UpdateMissionList();
}

void BMMissionPanel::UpdateMissionList() {
  const BMPanel::RowList rows{missionItemPrefab, missionListGrid, rowGrid, "BMMissionPanel"};
  BMPanel::BindRows(rows, itemList, DataManagerBeamora::Instance().missionDataList.size());
}
