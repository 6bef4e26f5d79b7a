#pragma once
#include "engine/core/Math.h"

class GameObject;
class Image;
class Text;

/// The game's name as the start-up screens write it, the same in every language.
inline constexpr const char* kGameName = "Beamora";

/// The start-up screens' card: the game's icon with its name under it, centred on `parent`.
struct TitleCard {
  Image& icon;
  Text& name;
};
TitleCard BuildTitleCard(GameObject& parent, Color nameColor);
