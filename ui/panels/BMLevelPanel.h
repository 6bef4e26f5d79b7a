#pragma once
#include <vector>

#include "game/core/BigNumber.h"
#include "uikit/BasePanelV2.h"

class Button;
class FinalCelebration;
class GameObject;
class Image;
class LevelPanelItem;
class Text;

/// The level map: ten positions on a ring, position 0 open from the start. A locked position
/// next to an open one unlocks the next level through the confirmation panel, so the player
/// grows an open arc around the ring either way. From level 10 on a final purchase marks the
/// game as completed.
class BMLevelPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  /// Ring positions and path segments the panel wires; fewer of either is a scene error.
  static constexpr int kRingSize = 10;
  /// The first level on which the final purchase is offered.
  static constexpr int kFinalLevel = 10;

  std::vector<LevelPanelItem*> itemList;  ///< ring positions 0 to 9 in order
  std::vector<Image*> maskList;           ///< the ring's path segments 0 to 9
  GameObject* finalRoot = nullptr;        ///< the final purchase's area
  Button* finalBtn = nullptr;
  Text* finalCostText = nullptr;
  GameObject* finalLock = nullptr;   ///< shown while the final purchase is still open
  GameObject* finalLight = nullptr;  ///< shown once it is made
  GameObject* finalPrice = nullptr;  ///< on finalBtn: the coin and finalCostText, while the purchase is open
  GameObject* finalDone = nullptr;   ///< on finalBtn in their place once it is made: the game is complete
  FinalCelebration* celebration = nullptr;  ///< played by the final purchase; none: no celebration
  BigNumber finalCost;               ///< the final purchase's price, set at start

  /// The base start, 0.3 s animations, the ring's neighbours and segments, the final price.
  void Init() override;
  /// Both close buttons play the click sound and hide the panel; finalBtn buys the end.
  void BtnEvent() override;
  /// Opens the panel and refreshes the ring and the final area.
  void Show() override;
  /// Positions' levels, then segments, then locks and lights, then the final area: segments
  /// read every position's open state, locks read what the segments computed.
  void UpdateItemList();
  void UpdateLevelItem();
  void UpdateLevelMask();
  void UpdateLevelState();
  /// Hidden below level 10; then the lock and the price while still open, or the light and
  /// the finished state once the game is complete.
  void UpdateFinal();
  /// Links each position to its neighbours on the ring and the segments leading to them.
  void InitPanelItem();
  /// While shown: recolours the unlock and final prices when the gold has changed.
  void Update() override;
  /// Completes the game once: pays the final price, celebrates, marks the main screen and
  /// congratulates the player.
  void OnFinalBtn();

 private:
  void UpdateFinalCostColor();
  BigNumber shownGold;  // the gold the prices' colours were last set against
};
