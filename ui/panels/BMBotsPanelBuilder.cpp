/*
 * Assembles the bots pop-up and the two templates that its rows and indicators are made from.
 * BuildBotsPanel creates no row or indicator itself: it stores BuildRow and BuildIndicator in
 * templates, which the panel uses later for each new object. Both functions add the item component
 * to the object and point its fields at the images and texts they create. Those start without
 * sprite or text, so an object shows its bot only once the item has been bound.
 */
#include "ui/panels/BMBotsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BotsMainPanelItem.h"
#include "ui/panels/BotsPanelItem.h"

namespace {

// Room for every bot of the table.
constexpr int kRows = 7;
constexpr Vector2 kRowSize{912, 200};
constexpr float kRowGap = 12;
// The row's three columns, as centres from the row's middle: icon, texts, time and button.
constexpr float kIconX = -371;
// The columns share a row that runs from -456 to 456: the 140-unit icon covers -441 to -301, the
// texts -284 to 216, the 210-unit time and button 225 to 435. Only 9 units part the texts from the
// button, so widening one column means moving another.
constexpr float kTextX = -34;
constexpr float kTextWidth = 500;
constexpr float kUseX = 330;
constexpr float kNameSize = 46;
constexpr float kDurSize = 36;
constexpr float kTimeSize = 40;

// Small enough for the strip above the board: the icon over its time.
constexpr Vector2 kIndicator{120, 110};
constexpr float kIndicatorIconSize = 64;
constexpr float kIndicatorTimeSize = 36;
constexpr Color kTimeColor{1.0f, 0.86f, 0.45f, 1};

// Returns the inner picture, not its back, because that is the image whose sprite changes with the
// bot. At 78% a 140-unit back holds a 109.2-unit picture and stays visible as a rim around it.
Image& AddIconOnBack(GameObject& parent, Vector2 size, Vector2 position) {
  GameObject& back = UISkin::Child(parent, "iconBack", size, position);
  UISkin::AddImage(back, Sprite{"Sprites/UI/CheckBox"}).raycastTarget = false;
  GameObject& icon = UISkin::Child(back, "icon", size * 0.78f);
  Image& image = UISkin::AddImage(icon, Sprite{});
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// The row's size and place come from the panel's RowGrid.
void BuildRow(GameObject& row) {
  UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
  BotsPanelItem& item = row.AddComponent<BotsPanelItem>();
  item.icon = &AddIconOnBack(row, {140, 140}, {kIconX, 0});

  GameObject& name = UISkin::Child(row, "nameText", {kTextWidth, 60}, {kTextX, 36});
  item.nameText = &UISkin::AddText(name, "", kNameSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  GameObject& dur = UISkin::Child(row, "durText", {kTextWidth, 50}, {kTextX, -38});
  item.durText = &UISkin::AddText(dur, "", kDurSize, UISkin::kTextShade, TextAnchor::MiddleLeft);

  GameObject& time = UISkin::Child(row, "cdText", {210, 52}, {kUseX, 60});
  item.cdText = &UISkin::AddText(time, "", kTimeSize, kTimeColor);
  UISkin::LabelledButton use = UISkin::AddButton(row, "useBtn", {210, UISkin::kTouchSize}, {kUseX, -34}, "");
  item.useBtn = &use.button;
  item.useBtnText = &use.label;
}

void BuildIndicator(GameObject& object) {
  // With anchors and pivot all at the left middle, an anchored x is the distance between the
  // strip's left edge and the indicator's. The second indicator therefore belongs at 134, one
  // width of 120 plus the panel's gap of 14; a centred pivot would shift each by 60.
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetSizeDelta(kIndicator);
  BotsMainPanelItem& item = object.AddComponent<BotsMainPanelItem>();
  // The time hangs below the icon as its child, so hiding the icon hides both.
  GameObject& icon = UISkin::Child(object, "icon", {kIndicatorIconSize, kIndicatorIconSize}, {0, 23});
  item.icon = &UISkin::AddImage(icon, Sprite{});
  item.icon->preserveAspect = true;
  item.icon->raycastTarget = false;
  // Icon and time fill the 110-unit height exactly: the icon covers 55 down to -9, and this
  // 46-unit back, centred at 23 - 55 = -32, covers -9 down to -55.
  GameObject& back = UISkin::Child(icon, "cdText", {kIndicator.x, 46}, {0, -55});
  UISkin::AddSliced(back, UISkin::TipBackSprite()).raycastTarget = false;
  item.cdText = &UISkin::AddText(UISkin::Stretched(back, "Text"), "", kIndicatorTimeSize, kTimeColor);
}

}  // namespace

BMBotsPanel& BuildBotsPanel(GameObject& panelLayer, GameObject& indicatorStrip) {
  BMBotsPanel& panel = UISkin::Stretched(panelLayer, "BMBotsPanel").AddComponent<BMBotsPanel>();
  // The grid has to be set before the frame is built, since the window's size is derived from the
  // grid's.
  panel.rowGrid = RowGrid::ForScreen(kRowSize, kRowGap, kRows);
  PopupFrame frame = BuildPopupFrame(panel, "bots_title", PopupWindowSize(panel.rowGrid.Size()));
  panel.itemPrefab = Template{"BotsItem", BuildRow};
  panel.gridTsf = &RectTransform::Of(UISkin::Stretched(frame.content, "gridTsf"));
  panel.mainItemPrefab = Template{"BotsMainItem", BuildIndicator};
  panel.mainGridTsf = &RectTransform::Of(indicatorStrip);
  return panel;
}
