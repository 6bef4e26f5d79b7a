#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/GameEnums.h"

class Image;
class Text;

/// A running bot's indicator on the main screen: its icon and the time its effect has left.
/// The indicator's object stays; showing and hiding switch the icon's object.
class BotsMainPanelItem : public Component {
 public:
  Image* icon = nullptr;
  Text* cdText = nullptr;

  /// Icon picture and colour of the bot type.
  void Init(BotsType type);
  void Show();
  void Hide();
  void UpdateText(const std::string& text);

  /// The bot type's icon; the prop bots, which have none of their own, show their prop's picture.
  static Sprite IconSprite(BotsType type);
};
