#pragma once
#include "game/core/BigNumber.h"
#include "uikit/BasePanelV2.h"

class BMUpgradeItem;

/// The upgrade pop-up: one row each for the base income of a beam, the beam speed, the launch
/// interval and the number of light sources. The rows refresh when the panel opens and after
/// every purchase; while it stays open the prices' colours follow the gold as it changes.
class BMUpgradePanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  BMUpgradeItem* item_baseIncome = nullptr;
  BMUpgradeItem* item_moveSpeed = nullptr;
  BMUpgradeItem* item_createSpeed = nullptr;
  BMUpgradeItem* item_newLight = nullptr;

  /// Both close buttons play the click sound and hide the panel; it opens and closes in 0.3 s.
  void BtnEvent() override;
  /// Opens the panel and refreshes every row.
  void Show() override;
  /// Each row in the order base income, speed, interval, light sources: texts, then price.
  void UpdateAllItem();
  void RefreshTexts() override { UpdateAllItem(); }
  /// While shown: recolours the prices when the gold has changed since the last look.
  void Update() override;

 private:
  BigNumber shownGold;  // the gold the prices' colours were last set against
};
