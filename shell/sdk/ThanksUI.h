#pragma once
#include "engine/core/Template.h"
#include "shell/sdk/RewardVideoCallBack.h"
#include "uikit/BasePanelUI.h"

class Button;
class Text;

/// The thank-you letter: shown in place of a rewarded video, it grants the reward when the
/// player closes it with its reward button.
class ThanksUI : public BasePanelUI {
 public:
  /// The letter's objects, hidden; the interface builds it under its canvas.
  static Template MakeTemplate();

  Text* contentText = nullptr;
  Button* getRewardBtn = nullptr;
  Button* qqBtn = nullptr;
  Button* gameInfoBtn = nullptr;
  Text* getRewardText = nullptr;
  Text* qqText = nullptr;
  Text* gameInfoText = nullptr;
  RewardVideoCallBack rewardCB;

  void BtnEvent() override;

  using BasePanelUI::Show;
  /// Shows the letter in the current language, with the QQ and forum buttons switched off.
  void Show(RewardVideoCallBack rewardCallBack);

 private:
  void FillTexts();
  void OnReward();
  void OnQQ();
  void OnGameInfo();
};
