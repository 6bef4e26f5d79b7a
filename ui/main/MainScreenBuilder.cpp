#include "ui/main/MainScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UISkin.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMRedPointCtrl.h"

namespace {

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};

// Top bar: the gold plate in the middle with the level plate under it, a round button each
// side, then the bots' strip in the gap between the level plate (about 210 units down) and the
// board's top edge (about 320 units down).
constexpr float kPillScale = 2;  // pill art is laid out near its native 56-pixel height, then scaled
constexpr Vector2 kGoldPlate{270, 56};
constexpr float kCoinSize = 108;  // sits on the gold plate's left end
constexpr float kGoldY = -84;
constexpr Vector2 kLevelPlate{140, 34};
constexpr float kLevelY = -180;
constexpr float kSideButtonX = 410;
constexpr Vector2 kBotsStrip{1000, 110};
constexpr float kBotsStripY = -264;
constexpr float kGoldTextSize = 60;
constexpr float kLevelTextSize = 42;

// Bottom bar, below the tray (which ends about 400 units above the bottom edge).
constexpr Vector2 kNewPropSize{400, 176};
constexpr float kNewPropY = 210;
constexpr float kBarButtonY = 236;
constexpr float kInnerButtonX = 292;
constexpr float kOuterButtonX = 442;

// A round button: icon on the disc, caption under it, alert dot on its upper right.
constexpr float kRoundSize = 136;
constexpr float kIconSize = 84;
constexpr Vector2 kCaptionSize{170, 50};
constexpr float kCaptionY = -98;
constexpr float kCaptionTextSize = 36;
constexpr float kDotSize = 50;
constexpr float kDotOffset = 50;

// The buy button: the prop icon left, the price in a dark pill right.
constexpr float kNewPropIconSize = 96;
constexpr float kNewPropIconX = -124;
constexpr Vector2 kCostPill{120, 40};
constexpr float kCostPillX = 52;
constexpr float kCostTextSize = 48;
constexpr float kFaceLift = 6;

GameObject& Anchored(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 position) {
  GameObject& child = UISkin::Child(parent, name, size);
  RectTransform& rect = RectTransform::Of(child);
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(position);
  return child;
}

// A pill of the tip art around a text; the text is laid out at the pill's scale.
Text& Pill(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 position,
           float textSize) {
  GameObject& pill = Anchored(parent, name, size, anchor, position);
  pill.transform().localScale = {kPillScale, kPillScale, 1};
  UISkin::AddSliced(pill, UISkin::TipBackSprite()).raycastTarget = false;
  return UISkin::AddText(UISkin::Stretched(pill, "Text"), "", textSize / kPillScale, UISkin::kTextWhite);
}

struct RoundButton {
  Button& button;
  GameObject& dot;
};

RoundButton AddRoundButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                           const char* icon, const std::string& captionKey) {
  GameObject& object = Anchored(parent, name, {kRoundSize, kRoundSize}, anchor, position);
  Image& face = UISkin::AddImage(object, Sprite{"Sprites/UI/RoundButton"});
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &face;
  UISkin::AddImage(UISkin::Child(object, "Icon", {kIconSize, kIconSize}), Sprite{icon}).raycastTarget = false;
  UISkin::AddLocalizedText(UISkin::Child(object, "Caption", kCaptionSize, {0, kCaptionY}), captionKey, kCaptionTextSize,
                           UISkin::kTextWhite);
  GameObject& dot = UISkin::Child(object, "RedPoint", {kDotSize, kDotSize}, {kDotOffset, kDotOffset});
  UISkin::AddImage(dot, Sprite{"Sprites/UI/RedDot"}).raycastTarget = false;
  dot.SetActive(false);
  return {button, dot};
}

void BuildTopBar(GameObject& root, BMMainPanel& panel) {
  panel.goldCount = &Pill(root, "goldCount", kGoldPlate, kTop, {0, kGoldY}, kGoldTextSize);
  GameObject& coin = Anchored(root, "GoldIcon", {kCoinSize, kCoinSize}, kTop, {-kGoldPlate.x * kPillScale / 2, kGoldY});
  UISkin::AddImage(coin, Sprite{"Sprites/UI/Gold"}).raycastTarget = false;
  panel.levelText = &Pill(root, "levelText", kLevelPlate, kTop, {0, kLevelY}, kLevelTextSize);
  panel.handBookBtn = &AddRoundButton(root, "handBookBtn", kTop, {-kSideButtonX, kGoldY}, "Sprites/UI/IconHandBook",
                                      "main_handbook")
                           .button;
  panel.setBtn =
      &AddRoundButton(root, "setBtn", kTop, {kSideButtonX, kGoldY}, "Sprites/UI/IconSettings", "main_settings").button;
}

void BuildNewPropButton(GameObject& root, BMMainPanel& panel) {
  GameObject& object = Anchored(root, "newPropBtn", kNewPropSize, kBottom, {0, kNewPropY});
  Image& face = UISkin::AddSliced(object, Sprite{"Sprites/UI/ButtonGold"});
  panel.newPropBtn = &object.AddComponent<Button>();
  panel.newPropBtn->targetGraphic = &face;
  // The face's lower lip takes a few units; the contents sit on the face above it.
  GameObject& icon = UISkin::Child(object, "Icon", {kNewPropIconSize, kNewPropIconSize}, {kNewPropIconX, kFaceLift});
  UISkin::AddImage(icon, Sprite{"Sprites/UI/IconNewProp"}).raycastTarget = false;
  panel.newPropCostText =
      &Pill(object, "newPropCostText", kCostPill, {0.5f, 0.5f}, {kCostPillX, kFaceLift}, kCostTextSize);
}

void BuildBottomBar(GameObject& root, BMMainPanel& panel, BMRedPointCtrl& dots) {
  const RoundButton upgrade = AddRoundButton(root, "upgradeBtn", kBottom, {-kOuterButtonX, kBarButtonY},
                                             "Sprites/UI/IconUpgrade", "main_upgrade");
  const RoundButton mission = AddRoundButton(root, "missionBtn", kBottom, {-kInnerButtonX, kBarButtonY},
                                             "Sprites/UI/IconMission", "main_mission");
  BuildNewPropButton(root, panel);
  const RoundButton bots =
      AddRoundButton(root, "botsBtn", kBottom, {kInnerButtonX, kBarButtonY}, "Sprites/UI/IconBots", "main_bots");
  const RoundButton level =
      AddRoundButton(root, "levelBtn", kBottom, {kOuterButtonX, kBarButtonY}, "Sprites/UI/IconLevel", "main_level");
  panel.upgradeBtn = &upgrade.button;
  panel.missionBtn = &mission.button;
  panel.botsBtn = &bots.button;
  panel.levelBtn = &level.button;
  dots.newLightSourcePoint = &upgrade.dot;
  dots.missionPoint = &mission.dot;
  dots.botsPoint = &bots.dot;
  dots.levelPoint = &level.dot;
}

}  // namespace

MainScreen BuildMainScreen(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "BMMainPanel");
  BMMainPanel& panel = object.AddComponent<BMMainPanel>();
  BMRedPointCtrl& dots = object.AddComponent<BMRedPointCtrl>();
  GameObject& root = UISkin::Stretched(object, "Root");
  panel.rootRect = &RectTransform::Of(root);
  BuildTopBar(root, panel);
  GameObject& botsStrip = Anchored(root, "BotsStrip", kBotsStrip, kTop, {0, kBotsStripY});
  BuildBottomBar(root, panel, dots);
  return {panel, dots, botsStrip};
}
