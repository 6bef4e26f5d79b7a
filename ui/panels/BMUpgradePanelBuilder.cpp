/*
 * Builds the upgrade pop-up: a window sized to a grid of four rows, and in it one row per upgrade,
 * stored in the panel field through which it is refreshed. BuildRow makes a row's plate, texts,
 * coin and button and hands them to the row's BMUpgradeItem. The texts start empty, because that
 * component writes them on a refresh.
 */
#include "ui/panels/BMUpgradePanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMUpgradeItem.h"
#include "ui/panels/BMUpgradePanel.h"

namespace {

// Has to match the number of BuildRow calls below, since the grid and the window are sized from
// it.
constexpr int kRows = 4;
constexpr Vector2 kRowSize{872, 240};
constexpr float kRowGap = 18;

// Inside a row (872 wide): title and values on the left, price and buy button on the right.
constexpr Vector2 kTitleSize{540, 76};
constexpr Vector2 kDescSize{540, 70};
constexpr float kTextX = -130;  // 36 units in from the row's left edge
constexpr float kUpperY = 52;
constexpr float kLowerY = -50;
constexpr float kTitleTextSize = 44;
constexpr float kDescTextSize = 42;
// The button's centre: 250 wide, it spans 165 to 415, clear of the title and values, which end at
// -130 + 270 = 140.
constexpr float kRightX = 290;
constexpr float kCoinSize = 60;
constexpr float kCoinX = kRightX - 110;
constexpr Vector2 kCostSize{200, 64};
// The price box spans 230 to 430, leaving 20 after the coin, which spans 150 to 210.
constexpr float kCostX = kRightX + 40;
constexpr float kCostTextSize = 44;
constexpr Vector2 kButtonSize{250, UISkin::kTouchSize};

Text& RowText(GameObject& row, const std::string& name, Vector2 size, Vector2 position, float fontSize) {
  return UISkin::AddText(UISkin::Child(row, name, size, position), "", fontSize, UISkin::kTextLight,
                         TextAnchor::MiddleLeft);
}

BMUpgradeItem& BuildRow(GameObject& content, const RowGrid& grid, const std::string& name, UpgradeType type,
                        int index) {
  GameObject& row = UISkin::Child(content, name, {});
  grid.Place(RectTransform::Of(row), index);
  UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
  // Built inactive, so the row wakes with its button set.
  row.SetActive(false);
  // Added while the row is inactive, so its Awake waits until the fields below are filled.
  BMUpgradeItem& item = row.AddComponent<BMUpgradeItem>();
  item.upType = type;
  item.nameText = &RowText(row, "nameText", kTitleSize, {kTextX, kUpperY}, kTitleTextSize);
  item.descText = &RowText(row, "descText", kDescSize, {kTextX, kLowerY}, kDescTextSize);
  GameObject& coin = UISkin::Child(row, "Coin", {kCoinSize, kCoinSize}, {kCoinX, kUpperY});
  UISkin::AddImage(coin, Sprite{"Sprites/UI/Gold"}).raycastTarget = false;
  item.costIcon = &coin;
  item.costCountText = &RowText(row, "costCountText", kCostSize, {kCostX, kUpperY}, kCostTextSize);
  // The row sets the label itself: it reads "满级" once the upgrade is at its maximum.
  const UISkin::LabelledButton upgrade =
      UISkin::AddButton(row, "upgradeBtn", kButtonSize, {kRightX, kLowerY}, "", UISkin::ButtonStyle::Green);
  item.upgradeBtn = &upgrade.button;
  item.upgradeBtnText = &upgrade.label;
  // From here on Awake can run and add the click listener; upgradeBtn must be set by now.
  row.SetActive(true);
  return item;
}

}  // namespace

BMUpgradePanel& BuildUpgradePanel(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "BMUpgradePanel");
  BMUpgradePanel& panel = object.AddComponent<BMUpgradePanel>();
  const RowGrid grid = RowGrid::ForScreen(kRowSize, kRowGap, kRows);
  const PopupFrame frame = BuildPopupFrame(panel, "upgrade_title", PopupWindowSize(grid.Size()));
  // The last argument is the row's place in the grid and must be different for each row and below
  // kRows.
  panel.item_baseIncome = &BuildRow(frame.content, grid, "item_baseIncome", UpgradeType::BaseIncome, 0);
  panel.item_moveSpeed = &BuildRow(frame.content, grid, "item_moveSpeed", UpgradeType::MoveSpeed, 1);
  panel.item_createSpeed = &BuildRow(frame.content, grid, "item_createSpeed", UpgradeType::CreateSpeed, 2);
  panel.item_newLight = &BuildRow(frame.content, grid, "item_newLight", UpgradeType::NewLight, 3);
  return panel;
}
