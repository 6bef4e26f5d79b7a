#pragma once

class BMUpgradePanel;
class GameObject;

/// Builds the upgrade pop-up over `parent`: four rows, each an object named after its field
/// (item_baseIncome, item_moveSpeed, item_createSpeed, item_newLight) with its title, values,
/// price and its buy button `upgradeBtn`. The panel starts hidden.
BMUpgradePanel& BuildUpgradePanel(GameObject& parent);
