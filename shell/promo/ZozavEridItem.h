#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "shell/bootstrap/ZozavEridData.h"

class Button;
class Image;
class Text;

/// A promotion card: each time it is enabled it shows a title (a random one of the catalogue's
/// ad list, or the set one) with icon, name and introduction, and a click opens its page. A
/// card without a title or icon to show hides itself.
class ZozavEridItem : public Component {
 public:
  /// A card with icon, name, introduction and the "AD" and "MORE GAME" labels.
  static Template MakeTemplate();

  bool isKb = false;  ///< English players go to the title's HYKB page in the HYKB app
  EGameType adType = EGameType::None;  ///< None: a random title of the ad list
  Button* btn = nullptr;
  Image* icon = nullptr;
  Text* name = nullptr;
  Text* introduce = nullptr;
  Text* adText = nullptr;
  Text* moreGameText = nullptr;  ///< may be absent
  std::optional<ZozavEridData> data;

  void Start() override;
  void OnEnable() override;

 private:
  /// Fills the card; false when there is nothing to show.
  bool Fill();
  void OnClick();
};
