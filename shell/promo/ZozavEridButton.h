#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "shell/bootstrap/ZozavEridData.h"

class Button;
class Image;
class Text;

/// A button that opens one promoted title's store page; hidden when the catalogue has no entry
/// for the title.
class ZozavEridButton : public Component {
 public:
  EGameType gameType = EGameType::None;
  Image* gameIcon = nullptr;
  Text* nameText = nullptr;
  Button* gameBtn = nullptr;
  std::optional<ZozavEridData> data;

  void Start() override;
};
