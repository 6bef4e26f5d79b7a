/*
 * Lays out the mission pop-up in code and hands the panel pointers to what it made.
 * BuildMissionPanel sizes the window from the row grid and stores BuildRow in a template, so the
 * rows themselves are made later, when the panel binds its list. For a row, BuildRow adds the item
 * component and passes it through four helpers, which create the children and fill the item's
 * pointers. Texts and the mission icon start empty, as BMMissionPanelItem sets them once the row
 * is bound to a mission.
 */
#include "ui/panels/BMMissionPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMMissionPanelItem.h"

namespace {

// One row per mission type.
constexpr int kRows = 7;
constexpr Vector2 kRowSize{912, 200};
constexpr float kRowGap = 12;
// The row's three columns, as centres from the row's middle: icon, texts, reward.
constexpr float kIconX = -381;
// Wide enough for the longest progress of the last stages, such as "收获800M金币 (799.99M/800M)".
constexpr float kTextX = -44;
// The columns nearly touch across the 912 wide row, which spans -456 to 456: the icon's back ends
// at -381 + 70 = -311, the texts run from -309 to 221, and the reward box from 220 to 440.
// Widening one means moving its neighbours.
constexpr float kTextWidth = 530;
constexpr float kRewardX = 330;
constexpr float kNameSize = 46;
constexpr float kDescSize = 36;
constexpr float kRewardSize = 38;

void BuildIcon(GameObject& row, BMMissionPanelItem& item) {
  GameObject& back = UISkin::Child(row, "iconBg", {140, 140}, {kIconX, 0});
  item.iconBg = &UISkin::AddImage(back, Sprite{"Sprites/UI/IconBack"});
  GameObject& icon = UISkin::Child(back, "missionIcon", {104, 104});
  item.missionIcon = &UISkin::AddImage(icon, Sprite{});
  item.missionIcon->raycastTarget = false;
  item.missionIcon->preserveAspect = true;
}

void BuildBar(GameObject& row, BMMissionPanelItem& item) {
  GameObject& track = UISkin::Child(row, "progressSlider", {kTextWidth, 30}, {kTextX, -64});
  UISkin::AddSliced(track, Sprite{"Sprites/UI/ProgressBack"});
  GameObject& fill = UISkin::Stretched(track, "prograssBar");
  item.prograssBar = &UISkin::AddSliced(fill, Sprite{"Sprites/UI/ProgressFill"});
  item.prograssBar->raycastTarget = false;
  Slider& slider = track.AddComponent<Slider>();
  slider.fillRect = &RectTransform::Of(fill);
  slider.interactable = false;  // it shows progress; the player cannot move it
  slider.transition = SelectionTransition::None;
  item.progressSlider = &slider;
}

// The texts and the bar share the row's height of 200: measured from the middle, the name covers
// 29 to 87, the description -40 to 36 and the bar from BuildBar -79 to -49.
void BuildTexts(GameObject& row, BMMissionPanelItem& item) {
  GameObject& name = UISkin::Child(row, "missionNameText", {kTextWidth, 58}, {kTextX, 58});
  item.missionNameText = &UISkin::AddText(name, "", kNameSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  GameObject& desc = UISkin::Child(row, "progressText", {kTextWidth, 76}, {kTextX, -2});
  item.progressText = &UISkin::AddText(desc, "", kDescSize, UISkin::kTextLight, TextAnchor::MiddleLeft);
}

void BuildReward(GameObject& row, BMMissionPanelItem& item) {
  GameObject& reward = UISkin::Child(row, "rewardRoot", {220, 180}, {kRewardX, 0});
  item.rewardRoot = &reward;
  GameObject& gold = UISkin::Child(reward, "gold", {44, 44}, {-80, 58});
  UISkin::AddImage(gold, Sprite{"Sprites/UI/Gold"}).raycastTarget = false;
  GameObject& count = UISkin::Child(reward, "rewardCountText", {160, 52}, {26, 58});
  item.rewardCountText = &UISkin::AddText(count, "", kRewardSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  UISkin::LabelledButton claim =
      UISkin::AddLocalizedButton(reward, "getRewardBtn", {210, UISkin::kTouchSize}, {0, -34}, "mission_claim",
                                 UISkin::ButtonStyle::Green);
  item.getRewardBtn = &claim.button;
  // The shade lets clicks through: a press on a stage in progress is answered with a tip. The
  // label stays in front of it.
  GameObject& mask = UISkin::Stretched(claim.button.gameObject(), "maskObj");
  UISkin::AddSliced(mask, Sprite{"Sprites/UI/ButtonDisabled"}).raycastTarget = false;
  item.maskObj = &mask;
  // The mask was created after the label and later siblings draw on top, so without this move it
  // would cover the label.
  RectTransform::Of(claim.label.gameObject()).SetAsLastSibling();

  GameObject& clear = UISkin::Child(row, "clearRoot", {130, 130}, {kRewardX, 0});
  UISkin::AddImage(clear, Sprite{"Sprites/UI/Check"}).raycastTarget = false;
  item.clearRoot = &clear;
  // The check mark takes the reward's place; UpdateItem shows one of the two, and a fresh row
  // starts with the reward.
  clear.SetActive(false);
}

// The row's size and place come from the panel's RowGrid.
void BuildRow(GameObject& row) {
  UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
  BMMissionPanelItem& item = row.AddComponent<BMMissionPanelItem>();
  BuildIcon(row, item);
  BuildTexts(row, item);
  BuildBar(row, item);
  BuildReward(row, item);
}

}  // namespace

BMMissionPanel& BuildMissionPanel(GameObject& panelLayer) {
  BMMissionPanel& panel = UISkin::Stretched(panelLayer, "BMMissionPanel").AddComponent<BMMissionPanel>();
  // The grid has to be set first, since the window is sized from its Size().
  panel.rowGrid = RowGrid::ForScreen(kRowSize, kRowGap, kRows);
  PopupFrame frame = BuildPopupFrame(panel, "mission_title", PopupWindowSize(panel.rowGrid.Size()));
  panel.missionItemPrefab = Template{"MissionItem", BuildRow};
  panel.missionListGrid = &RectTransform::Of(UISkin::Stretched(frame.content, "missionListGrid"));
  return panel;
}
