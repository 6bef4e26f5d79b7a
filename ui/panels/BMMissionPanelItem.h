#pragma once
#include <cstddef>
#include <optional>

#include "engine/core/Component.h"

class Button;
class GameObject;
class Image;
class MissionData;
class Slider;
class Text;

/// One row of the mission panel: the mission's icon on its colour, its stage, a description
/// with the progress, a progress bar, the stage's gold reward and the claim button.
class BMMissionPanelItem : public Component {
 public:
  Image* missionIcon = nullptr;
  Image* iconBg = nullptr;  ///< behind the icon, in the mission's colour
  Text* missionNameText = nullptr;
  Text* progressText = nullptr;
  Slider* progressSlider = nullptr;  ///< 0 to 1
  Image* prograssBar = nullptr;      ///< the bar's fill, in the mission's colour
  GameObject* rewardRoot = nullptr;  ///< the reward and the claim button
  Text* rewardCountText = nullptr;
  Button* getRewardBtn = nullptr;
  GameObject* maskObj = nullptr;    ///< over the claim button while the stage is not reached
  GameObject* clearRoot = nullptr;  ///< shown once every stage is claimed
  std::optional<size_t> missionIndex;  ///< the mission shown: its place in the data manager's list

  /// Wires the claim button.
  void Start() override;
  /// Binds the row to mission `index` of the data manager's list, colours and icon by its type,
  /// then refreshes it.
  void Init(size_t index);
  /// The mission shown, read from the data manager; none before Init.
  MissionData* Mission() const;
  void UpdateItem();
  /// The claim button: claims a reached stage; refuses one in progress with a tip.
  void OnGetRewardClick();
};
