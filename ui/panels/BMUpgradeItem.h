#pragma once
#include "engine/core/Component.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

class Button;
class GameObject;
class Text;

/// One row of the upgrade panel: the upgrade's title with the step it buys, the current value
/// against the next, the price (or "满级") and the button that buys one step.
class BMUpgradeItem : public Component {
 public:
  Text* nameText = nullptr;
  Text* descText = nullptr;
  Text* costCountText = nullptr;
  Button* upgradeBtn = nullptr;
  Text* upgradeBtnText = nullptr;  ///< the buy button's label: "升级", or "满级" at the maximum
  GameObject* costIcon = nullptr;  ///< the coin beside the price, hidden at the maximum
  UpgradeType upType = UpgradeType::BaseIncome;
  BigNumber cost;           ///< the price copied from the player's progress at the last refresh
  bool isMaxLevel = false;  ///< the upgrade has reached its highest level on this level

  /// Wires the buy button as soon as the row first becomes active, so a click in the frame
  /// its panel opens already buys.
  void Awake() override;

  /// Title and values; sets isMaxLevel, which the price reads.
  void UpdateDescText();
  /// The price, white when the gold covers it and red otherwise; "满级" in red at the maximum.
  /// At the maximum the coin goes and the buy button turns grey and reads "满级" (it still
  /// answers with the "满级" tip).
  void UpdateCostText();
  /// The price's colour against the gold the player has now; the panel calls it as gold changes.
  void UpdateCostColor();
  /// One step of the row's upgrade through the player's progress.
  void Upgrade();
  /// The buy button: refuses at the maximum or without the gold, else buys one step and
  /// refreshes every row of the panel.
  void OnUpgradeBtn();
};
