#pragma once
#include "uikit/BasePanelUI.h"

class Button;
class GameObject;
class Text;

/// The always-visible screen over the board: the gold, the level and the price of the next
/// prop, the buy-new-prop button and the buttons that open the pop-up panels (reached through
/// BMUIManager). Its texts change only when the owners of the data call the updates.
class BMMainPanel : public BasePanelUI {
 public:
  Text* goldCount = nullptr;
  Text* levelText = nullptr;
  GameObject* finishedMark = nullptr;  ///< beside the level once the final purchase is made
  Button* newPropBtn = nullptr;
  Text* newPropCostText = nullptr;  ///< the price on the buy button
  Button* setBtn = nullptr;
  Button* upgradeBtn = nullptr;
  Button* missionBtn = nullptr;
  Button* handBookBtn = nullptr;
  Button* botsBtn = nullptr;
  Button* levelBtn = nullptr;

  void BtnEvent() override;

  /// Shows the gold, then the price of the next prop.
  void UpdateGoldCount();
  /// Shows the price of the next prop, white when the gold covers it, red otherwise.
  void UpdateNewPropCost();
  /// The level's number, and the finished mark once the game is complete.
  void UpdateLevel();
  void RefreshTexts() override { UpdateLevel(); }

  /// Buys a random prop of the level into the first free tray slot, when the tray has room
  /// and the gold covers the price; otherwise refuses with a fly tip and the error sound.
  void OnNewPropBtn();
};
