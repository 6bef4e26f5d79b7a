#include "ui/panels/BMLevelPanelBuilder.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/FinalCelebration.h"
#include "ui/panels/LevelPanelItem.h"

namespace {


// The ring: positions in ring order from the bottom, clockwise (up the left side first).
constexpr std::array<int, BMLevelPanel::kRingSize> kRingOrder{0, 1, 3, 5, 7, 9, 8, 6, 4, 2};
// The two positions each path segment joins.
constexpr std::array<std::array<int, 2>, BMLevelPanel::kRingSize> kSegmentEnds{
    {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 9}}};
constexpr float kNodeSize = 150;

// The ring is an ellipse upright on a tall screen and lying on a wide one, so the window keeps
// its full size in either (the final area in the middle fits both).
struct RingShape {
  Vector2 radius;
  Vector2 window;
};
constexpr RingShape kTallRing{{350, 440}, {1000, 1420}};
constexpr RingShape kWideRing{{560, 320}, {1360, 990}};
// Inside the node, clear of the path segments that end at its rim: an open node's level number
// in its dark middle; on a node that can be unlocked the number above the price and the lock
// as a badge on the upper right.
constexpr Vector2 kLevelNumSize{76, 52};
constexpr Vector2 kLevelNumOpenAt{0, -2};
constexpr Vector2 kLevelNumLockedAt{0, 18};
constexpr float kLevelNumTextSize = 44;
constexpr float kLockIconSize = 56;
// Half the icon is 28, so the badge reaches 78 from the middle and sticks out 3 units past the
// node's edge at 75.
constexpr Vector2 kLockIconAt{50, 50};
constexpr Vector2 kUnlockCostSize{120, 34};
constexpr float kUnlockCostY = -30;
constexpr float kUnlockCostTextSize = 28;
constexpr float kSegmentThickness = 26;
constexpr Color kPathColor{0.45f, 0.5f, 0.75f, 0.35f};

// The final area in the ring's middle.
constexpr float kFinalLightSize = 300;
constexpr float kFinalPictureY = 80;
constexpr float kFinalLockSize = 110;
constexpr Vector2 kFinalButtonSize{330, UISkin::kTouchSize};
constexpr float kFinalButtonY = -150;
// On the gold face the price sits in a dark pill, so red and white both read.
constexpr float kFinalCoinSize = 72;
constexpr float kFinalCoinX = -112;
constexpr float kPillScale = 2;  // the pill art is laid out near its native 56-pixel height
constexpr Vector2 kFinalCostPill{100, 38};
constexpr float kFinalCostX = 36;
constexpr float kFinalCostTextSize = 46;
constexpr float kFinalDoneInset = 16;

// The celebration of the final purchase: a glow and a ring of stars bursting from the middle.
constexpr float kGlowSize = 700;
constexpr float kStarSize = 150;
constexpr int kStarCount = 14;
constexpr float kNearFlight = 560;
constexpr float kFarFlight = 860;

// The confirmation.
constexpr Vector2 kTipWindowSize{860, 640};
constexpr Vector2 kTipLabelSize{760, 70};
constexpr float kTipLabelY = 110;
// The coin right of the middle's left, the price read from the middle on.
constexpr float kCoinSize = 84;
// The coin ends at -14, and the price's box starts at 0 because its centre is half its own width.
constexpr float kCoinX = -56;
constexpr float kTipCostY = 10;
constexpr Vector2 kTipCostSize{360, 90};
constexpr float kTipCostX = kTipCostSize.x / 2;
constexpr float kTipCostTextSize = 60;
constexpr Vector2 kNextButtonSize{340, 124};
constexpr float kNextButtonY = -150;

Vector2 RingPosition(int position, Vector2 radius) {
  int step = 0;
  while (kRingOrder[static_cast<size_t>(step)] != position) ++step;
  const double angle = std::numbers::pi * (1.5 - 0.2 * step);  // from the bottom, 36° a step
  return {radius.x * static_cast<float>(std::cos(angle)), radius.y * static_cast<float>(std::sin(angle))};
}

// A segment from one position's node to the other's, drawn with `color`.
Image& Segment(GameObject& parent, const std::string& name, int from, int to, Vector2 radius, Color color) {
  const Vector2 a = RingPosition(from, radius);
  const Vector2 b = RingPosition(to, radius);
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy) - kNodeSize;  // from rim to rim
  GameObject& object = UISkin::Child(parent, name, {length, kSegmentThickness}, {(a.x + b.x) / 2, (a.y + b.y) / 2});
  object.transform().localEulerAngles.z = static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi);
  Image& image = UISkin::AddSliced(object, Sprite{"Sprites/UI/LevelSegment"}, color);
  image.raycastTarget = false;
  return image;
}

void BuildPath(GameObject& ring, BMLevelPanel& panel, Vector2 radius) {
  GameObject& path = UISkin::Stretched(ring, "Path");
  for (size_t k = 0; k < kSegmentEnds.size(); ++k) {
    Segment(path, "path" + std::to_string(k), kSegmentEnds[k][0], kSegmentEnds[k][1], radius, kPathColor);
  }
  for (size_t k = 0; k < kSegmentEnds.size(); ++k) {
    Image& mask = Segment(path, "mask" + std::to_string(k), kSegmentEnds[k][0], kSegmentEnds[k][1], radius, {});
    mask.SetEnabled(false);
    panel.maskList.push_back(&mask);
  }
}

LevelPanelItem& BuildPosition(GameObject& ring, int index, Vector2 radius) {
  GameObject& object =
      UISkin::Child(ring, "item" + std::to_string(index), {kNodeSize, kNodeSize}, RingPosition(index, radius));
  // Built inactive, so the position wakes with its button set.
  object.SetActive(false);
  LevelPanelItem& item = object.AddComponent<LevelPanelItem>();
  UISkin::AddImage(object, Sprite{"Sprites/UI/LevelNodeLocked"}).raycastTarget = false;
  item.lightImage = &UISkin::AddImage(UISkin::Stretched(object, "lightImage"), Sprite{"Sprites/UI/LevelNode"});
  item.lightImage->raycastTarget = false;
  item.lightImage->SetEnabled(false);
  item.levelNumText = &UISkin::AddText(UISkin::Child(object, "levelNumText", kLevelNumSize, kLevelNumLockedAt), "",
                                       kLevelNumTextSize, UISkin::kTextWhite);
  item.numberOpenAt = kLevelNumOpenAt;
  item.numberLockedAt = kLevelNumLockedAt;

  GameObject& lock = UISkin::Stretched(object, "lockObj");
  item.lockObj = &lock;
  GameObject& button = UISkin::Stretched(lock, "levelBtn");
  UISkin::AddImage(button, {}, {1, 1, 1, 0});  // the whole node takes the click
  item.levelBtn = &button.AddComponent<Button>();
  Image& icon = UISkin::AddImage(UISkin::Child(button, "Lock", {kLockIconSize, kLockIconSize}, kLockIconAt), Sprite{"Sprites/UI/Lock"});
  icon.raycastTarget = false;
  item.levelBtn->targetGraphic = &icon;
  item.unlockCostText = &UISkin::AddText(UISkin::Child(lock, "unlockCostText", kUnlockCostSize, {0, kUnlockCostY}), "",
                                         kUnlockCostTextSize, UISkin::kTextWhite);
  lock.SetActive(false);
  object.SetActive(true);
  return item;
}

void BuildFinalArea(GameObject& ring, BMLevelPanel& panel) {
  GameObject& root = UISkin::Stretched(ring, "finalRoot");
  panel.finalRoot = &root;
  GameObject& light = UISkin::Child(root, "finalLight", {kFinalLightSize, kFinalLightSize}, {0, kFinalPictureY});
  UISkin::AddImage(light, Sprite{"Sprites/UI/FinalLight"}).raycastTarget = false;
  panel.finalLight = &light;
  GameObject& lock = UISkin::Child(root, "finalLock", {kFinalLockSize, kFinalLockSize}, {0, kFinalPictureY});
  UISkin::AddImage(lock, Sprite{"Sprites/UI/Lock"}).raycastTarget = false;
  panel.finalLock = &lock;

  GameObject& button = UISkin::Child(root, "finalBtn", kFinalButtonSize, {0, kFinalButtonY});
  Image& face = UISkin::AddSliced(button, Sprite{"Sprites/UI/ButtonGold"});
  panel.finalBtn = &button.AddComponent<Button>();
  panel.finalBtn->targetGraphic = &face;
  // Before the purchase the face shows the price; after it, that the game is complete.
  GameObject& price = UISkin::Stretched(button, "finalPrice");
  panel.finalPrice = &price;
  UISkin::AddImage(UISkin::Child(price, "Coin", {kFinalCoinSize, kFinalCoinSize}, {kFinalCoinX, 4}),
                   Sprite{"Sprites/UI/Gold"})
      .raycastTarget = false;
  GameObject& pill = UISkin::Child(price, "CostPill", kFinalCostPill, {kFinalCostX, 4});
  pill.transform().localScale = {kPillScale, kPillScale, 1};
  UISkin::AddSliced(pill, UISkin::TipBackSprite()).raycastTarget = false;
  panel.finalCostText = &UISkin::AddText(UISkin::Stretched(pill, "finalCostText"), "", kFinalCostTextSize / kPillScale,
                                         UISkin::kTextWhite);
  GameObject& done = UISkin::Stretched(button, "finalDone", kFinalDoneInset);
  UISkin::AddLocalizedText(done, "final_done", UISkin::kButtonTextSize, UISkin::kTextWhite);
  panel.finalDone = &done;
  done.SetActive(false);
  root.SetActive(false);
}

BMLevelPanel& BuildLevelPanel(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "BMLevelPanel");
  BMLevelPanel& panel = object.AddComponent<BMLevelPanel>();
  const RingShape& shape = UISkin::IsWideScreen() ? kWideRing : kTallRing;
  const PopupFrame frame = BuildPopupFrame(panel, "level_title", shape.window);
  GameObject& ring = UISkin::Stretched(frame.content, "Ring");
  BuildPath(ring, panel, shape.radius);
  BuildFinalArea(ring, panel);
  for (int i = 0; i < BMLevelPanel::kRingSize; ++i) panel.itemList.push_back(&BuildPosition(ring, i, shape.radius));
  return panel;
}

// Builds the confirmation with an empty price text; costText and nextBtn are handed to the panel,
// which has to supply the amount and the click action.
BMNextLevelTipPanel& BuildNextLevelTipPanel(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "BMNextLevelTipPanel");
  BMNextLevelTipPanel& panel = object.AddComponent<BMNextLevelTipPanel>();
  const PopupFrame frame = BuildPopupFrame(panel, "next_level_title", kTipWindowSize);
  GameObject& window = frame.window;
  UISkin::AddLocalizedText(UISkin::Child(window, "Label", kTipLabelSize, {0, kTipLabelY}), "next_level_label",
                           UISkin::kBodySize);
  GameObject& coin = UISkin::Child(window, "Coin", {kCoinSize, kCoinSize}, {kCoinX, kTipCostY});
  UISkin::AddImage(coin, Sprite{"Sprites/UI/Gold"}).raycastTarget = false;
  panel.costText = &UISkin::AddText(UISkin::Child(window, "costText", kTipCostSize, {kTipCostX, kTipCostY}), "",
                                    kTipCostTextSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  const UISkin::LabelledButton next =
      UISkin::AddLocalizedButton(window, "nextBtn", kNextButtonSize, {0, kNextButtonY}, "next_level_button",
                                 UISkin::ButtonStyle::Green);
  panel.nextBtn = &next.button;
  return panel;
}

}  // namespace

FinalCelebration& BuildFinalCelebration(GameObject& canvasRoot) {
  GameObject& object = UISkin::Stretched(canvasRoot, "FinalCelebration");
  FinalCelebration& celebration = object.AddComponent<FinalCelebration>();
  celebration.glow = &UISkin::AddImage(UISkin::Child(object, "glow", {kGlowSize, kGlowSize}), Sprite{"Sprites/UI/FinalLight"});
  celebration.glow->raycastTarget = false;
  for (int i = 0; i < kStarCount; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.25) / kStarCount;
    Image& star = UISkin::AddImage(UISkin::Child(object, "star" + std::to_string(i), {kStarSize, kStarSize}),
                                   Sprite{"Sprites/UI/FinalLight"});
    star.raycastTarget = false;
    const Vector2 direction{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    celebration.stars.push_back({&star, direction, i % 2 == 0 ? kFarFlight : kNearFlight});
  }
  object.SetActive(false);
  return celebration;
}

LevelPanels BuildLevelPanels(GameObject& parent) {
  // Created in its own statement ahead of the confirmation, which thus becomes the later sibling
  // and covers the map when both are open.
  BMLevelPanel& levelPanel = BuildLevelPanel(parent);
  return {levelPanel, BuildNextLevelTipPanel(parent)};
}
