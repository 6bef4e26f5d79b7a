/*
 * Builds the icon and the name as two children of the given parent and hands back references to
 * their components.
 */
#include "scenes/TitleCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/UISkin.h"

namespace {

constexpr float kIconSize = 512;
constexpr float kIconY = 90;
constexpr Vector2 kNameSize{900, 150};
// The icon's lower edge is at 90 - 256 = -166 and the name box's top at -260 + 75 = -185, leaving
// 19 units between them.
constexpr float kNameY = -260;
constexpr float kNameTextSize = 112;

}  // namespace

TitleCard BuildTitleCard(GameObject& parent, Color nameColor) {
  Image& icon = UISkin::AddImage(UISkin::Child(parent, "Logo", {kIconSize, kIconSize}, {0, kIconY}), {"Sprites/Icon"});
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  Text& title = UISkin::AddText(UISkin::Child(parent, "Name", kNameSize, {0, kNameY}), kGameName, kNameTextSize, nameColor);
  return {icon, title};
}
