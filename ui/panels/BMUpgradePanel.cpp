/*
 * Refreshes four upgrade rows fully on opening or on request, and recolours just their prices when
 * the gold changes while the panel is shown.
 */
#include "ui/panels/BMUpgradePanel.h"

#include "engine/ui/Button.h"
#include "game/core/PlayerData.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/BMUpgradeItem.h"

namespace {

constexpr float kAnimationSeconds = 0.3f;

}  // namespace

void BMUpgradePanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  BMPanel::WireCloseButtons(*this);
  SetAniDurTime(kAnimationSeconds);
}

void BMUpgradePanel::Show() {
  BasePanelV2::Show();
  UpdateAllItem();
}

void BMUpgradePanel::UpdateAllItem() {
  // Noting the gold here spares Update a second recolouring in the next frame.
  if (const PlayerData* player = BMPanel::Player()) shownGold = player->goldCount;
  for (BMUpgradeItem* item : {item_baseIncome, item_moveSpeed, item_createSpeed, item_newLight}) {
    if (!item) continue;
    item->UpdateDescText();
    item->UpdateCostText();
  }
}

void BMUpgradePanel::Update() {
  if (!IsShow()) return;
  const PlayerData* player = BMPanel::Player();
  // Unchanged gold ends the work here, so most frames cost one comparison.
  if (!player || player->goldCount == shownGold) return;
  shownGold = player->goldCount;
  for (BMUpgradeItem* item : {item_baseIncome, item_moveSpeed, item_createSpeed, item_newLight}) {
    if (item) item->UpdateCostColor();
  }
}
