#include "ui/main/MainScreenBuilder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BoardScene.h"
#include "uikit/FlyTipAnchor.h"
#include "uikit/UISkin.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMRedPointCtrl.h"
#include "ui/main/SaveBanner.h"
#include "ui/main/SaveOriginNotice.h"

namespace {

// Where the main screen's controls go. Tall screens: the top bar (gold plate in the middle with
// the level plate under it, a round button each side, then the bots' strip in the gap above
// the board's top edge, about 320 units down) and the bottom bar below the tray (which ends
// about 400 units above the bottom edge), the tips between them. Wide screens: the board takes the middle at nearly
// full height, with a column of controls each side: gold, level and bots on the left above
// upgrade and missions; handbook and settings on the right above the buy button, bots and
// levels. Each place is an anchor on the canvas and a position from it.
struct Place {
  Vector2 anchor;
  Vector2 position;
};

struct MainScreenLayout {
  Place gold, level, botsStrip, handBook, settings;
  Place upgrade, mission, newProp, bots, levels;
  float goldPlateWidth;
  float botsStripWidth;
  Place saveBanner;  ///< "progress cannot be saved", in free room at the bottom edge
  float saveBannerWidth;
  Place tipAnchor;  ///< where the fly tips of the main screen stand: free room near the buy button
  Vector2 tipAnchorSize;
};

constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};

constexpr float kGoldY = -84;
constexpr float kBarButtonY = 236;

constexpr MainScreenLayout kTallLayout{
    {kTop, {0, kGoldY}}, {kTop, {0, -180}}, {kTop, {0, -264}}, {kTop, {-410, kGoldY}}, {kTop, {410, kGoldY}},
    {kBottom, {-442, kBarButtonY}}, {kBottom, {-292, kBarButtonY}}, {kBottom, {0, 210}},
    {kBottom, {292, kBarButtonY}}, {kBottom, {442, kBarButtonY}}, 270, 1000, {kBottom, {0, 56}}, 440,
    {kBottom, {0, 354}}, {1000, 96}};

// Columns of BoardScreenArea::kWideColumn (500) units; their middles 250 units in.
constexpr float kColumnMiddle = BoardScreenArea::kWideColumn / 2;
constexpr MainScreenLayout kWideLayout{
    {kTopLeft, {kColumnMiddle + 20, kGoldY}}, {kTopLeft, {kColumnMiddle, -200}}, {kTopLeft, {kColumnMiddle, -300}},
    {kTopRight, {-kColumnMiddle - 110, kGoldY}}, {kTopRight, {-kColumnMiddle + 110, kGoldY}},
    {kBottomLeft, {kColumnMiddle - 110, kBarButtonY}}, {kBottomLeft, {kColumnMiddle + 110, kBarButtonY}},
    {kBottomRight, {-kColumnMiddle, 430}}, {kBottomRight, {-kColumnMiddle - 110, kBarButtonY}},
    {kBottomRight, {-kColumnMiddle + 110, kBarButtonY}}, 190, 460, {kBottomLeft, {kColumnMiddle, 56}}, 240,
    {kBottomRight, {-kColumnMiddle, 640}}, {470, 160}};

const MainScreenLayout& LayoutFor(const Screen& screen) {
  return BoardScreenArea::IsWide(screen.width(), screen.height()) ? kWideLayout : kTallLayout;
}

constexpr float kPillScale = 2;  // pill art is laid out near its native 56-pixel height, then scaled
constexpr float kGoldPlateHeight = 56;
constexpr float kCoinSize = 108;  // sits on the gold plate's left end
constexpr Vector2 kLevelPlate{140, 34};
constexpr float kFinishedMarkSize = 96;  // the star right of the level plate once the game is complete
constexpr float kFinishedMarkGap = 44;
constexpr float kBotsStripHeight = 110;
constexpr float kGoldTextSize = 60;
constexpr float kLevelTextSize = 42;

constexpr Vector2 kNewPropSize{400, 176};
constexpr float kSaveBannerHeight = 36;
constexpr float kSaveBannerTextSize = 30;
constexpr Color kSaveBannerTint{1, 0.45f, 0.4f, 1};  // the tip art in red: a warning, not news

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
constexpr Vector2 kCostPill{136, 40};  // room for "949.01aa" with a margin each side
constexpr float kCostPillX = 60;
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
  pill.transform().SetLocalScale({kPillScale, kPillScale, 1});
  UISkin::AddSliced(pill, UISkin::TipBackSprite()).raycastTarget = false;
  return UISkin::AddText(UISkin::Stretched(pill, "Text"), "", textSize / kPillScale, UISkin::kTextWhite);
}

struct RoundButton {
  Button& button;
  GameObject& dot;
};

RoundButton AddRoundButton(GameObject& parent, const std::string& name, const Place& place, const char* icon,
                           const std::string& captionKey) {
  GameObject& object = Anchored(parent, name, {kRoundSize, kRoundSize}, place.anchor, place.position);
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

void BuildTopBar(GameObject& root, BMMainPanel& panel, const MainScreenLayout& layout) {
  const Vector2 plate{layout.goldPlateWidth, kGoldPlateHeight};
  panel.goldCount = &Pill(root, "goldCount", plate, layout.gold.anchor, layout.gold.position, kGoldTextSize);
  const Vector2 coinAt = layout.gold.position - Vector2{plate.x * kPillScale / 2, 0};
  GameObject& coin = Anchored(root, "GoldIcon", {kCoinSize, kCoinSize}, layout.gold.anchor, coinAt);
  UISkin::AddImage(coin, Sprite{"Sprites/UI/Gold"}).raycastTarget = false;
  panel.levelText = &Pill(root, "levelText", kLevelPlate, layout.level.anchor, layout.level.position, kLevelTextSize);
  const Vector2 markAt = layout.level.position + Vector2{kLevelPlate.x * kPillScale / 2 + kFinishedMarkGap, 0};
  GameObject& mark = Anchored(root, "finishedMark", {kFinishedMarkSize, kFinishedMarkSize}, layout.level.anchor, markAt);
  UISkin::AddImage(mark, Sprite{"Sprites/UI/FinalLight"}).raycastTarget = false;
  mark.SetActive(false);
  panel.finishedMark = &mark;
  panel.handBookBtn = &AddRoundButton(root, "handBookBtn", layout.handBook, "Sprites/UI/IconHandBook", "main_handbook").button;
  panel.setBtn = &AddRoundButton(root, "setBtn", layout.settings, "Sprites/UI/IconSettings", "main_settings").button;
}

void BuildNewPropButton(GameObject& root, BMMainPanel& panel, const Place& place) {
  GameObject& object = Anchored(root, "newPropBtn", kNewPropSize, place.anchor, place.position);
  Image& face = UISkin::AddSliced(object, Sprite{"Sprites/UI/ButtonGold"});
  panel.newPropBtn = &object.AddComponent<Button>();
  panel.newPropBtn->targetGraphic = &face;
  // The face's lower lip takes a few units; the contents sit on the face above it.
  GameObject& icon = UISkin::Child(object, "Icon", {kNewPropIconSize, kNewPropIconSize}, {kNewPropIconX, kFaceLift});
  UISkin::AddImage(icon, Sprite{"Sprites/UI/IconNewProp"}).raycastTarget = false;
  panel.newPropCostText =
      &Pill(object, "newPropCostText", kCostPill, {0.5f, 0.5f}, {kCostPillX, kFaceLift}, kCostTextSize);
}

void BuildBottomBar(GameObject& root, BMMainPanel& panel, BMRedPointCtrl& dots, const MainScreenLayout& layout) {
  const RoundButton upgrade = AddRoundButton(root, "upgradeBtn", layout.upgrade, "Sprites/UI/IconUpgrade", "main_upgrade");
  const RoundButton mission = AddRoundButton(root, "missionBtn", layout.mission, "Sprites/UI/IconMission", "main_mission");
  BuildNewPropButton(root, panel, layout.newProp);
  const RoundButton bots = AddRoundButton(root, "botsBtn", layout.bots, "Sprites/UI/IconBots", "main_bots");
  const RoundButton level = AddRoundButton(root, "levelBtn", layout.levels, "Sprites/UI/IconLevel", "main_level");
  panel.upgradeBtn = &upgrade.button;
  panel.missionBtn = &mission.button;
  panel.botsBtn = &bots.button;
  panel.levelBtn = &level.button;
  dots.newLightSourcePoint = &upgrade.dot;
  dots.missionPoint = &mission.dot;
  dots.botsPoint = &bots.dot;
  dots.levelPoint = &level.dot;
}

// Hidden until saving fails; the banner and the notice of where the progress came from both
// watch the store.
void BuildSaveNotices(GameObject& root, GameObject& panelObject, const MainScreenLayout& layout) {
  GameObject& banner = Anchored(root, "SaveBanner", {layout.saveBannerWidth, kSaveBannerHeight},
                                layout.saveBanner.anchor, layout.saveBanner.position);
  banner.transform().SetLocalScale({kPillScale, kPillScale, 1});
  UISkin::AddSliced(banner, UISkin::TipBackSprite(), kSaveBannerTint).raycastTarget = false;
  UISkin::AddLocalizedText(UISkin::Stretched(banner, "Text", 6), "save_failing", kSaveBannerTextSize / kPillScale,
                           UISkin::kTextWhite);
  banner.SetActive(false);
  panelObject.AddComponent<SaveBanner>().banner = &banner;
  panelObject.AddComponent<SaveOriginNotice>();
}

}  // namespace

MainScreen BuildMainScreen(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "BMMainPanel");
  BMMainPanel& panel = object.AddComponent<BMMainPanel>();
  BMRedPointCtrl& dots = object.AddComponent<BMRedPointCtrl>();
  GameObject& root = UISkin::Stretched(object, "Root");
  panel.rootRect = &RectTransform::Of(root);
  const MainScreenLayout& layout = LayoutFor(Engine::Get().Subsystem<Screen>());
  BuildTopBar(root, panel, layout);
  GameObject& botsStrip = Anchored(root, "BotsStrip", {layout.botsStripWidth, kBotsStripHeight},
                                   layout.botsStrip.anchor, layout.botsStrip.position);
  BuildBottomBar(root, panel, dots, layout);
  BuildSaveNotices(root, object, layout);
  Anchored(root, "TipAnchor", layout.tipAnchorSize, layout.tipAnchor.anchor, layout.tipAnchor.position)
      .AddComponent<FlyTipAnchor>();
  return {panel, dots, botsStrip};
}
