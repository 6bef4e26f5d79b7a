#pragma once
#include "game/core/BigNumber.h"
#include "uikit/BasePanelV2.h"

class Button;
class Text;

/// The confirmation before the next level: shows its price; confirming pays it, counts the
/// level mission, clears the board, resets the player's progress for the new level and
/// records which ring position was unlocked.
class BMNextLevelTipPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  Text* costText = nullptr;
  Button* nextBtn = nullptr;
  BigNumber nextLevelCost;  ///< the price passed in when shown
  int curIndex = 0;         ///< the ring position being unlocked

  /// The base start, then the opening and closing take 0.3 s.
  void Init() override;
  /// Both close buttons play the click sound, hide this panel and reopen the level panel;
  /// nextBtn confirms.
  void BtnEvent() override;
  /// Keeps and shows the price, keeps the position, then opens.
  void Show(const BigNumber& cost, int posIndex);
  /// Pays and starts the next level; gold fallen below the price leaves the panel open.
  void OnNextBtn();

 private:
  void BackToLevelPanel();
};
