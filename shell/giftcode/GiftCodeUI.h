#pragma once
#include "engine/core/Template.h"
#include "shell/giftcode/GiftCodeData.h"
#include "uikit/BasePanelUI.h"

class Button;
class InputField;
class Text;

/// The gift-code entry panel: the player types a code, OK sends it when it has 10 to 15
/// characters (blanks at either end do not count). The panel stays open while the code is
/// redeemed; the caller's callback closes it.
class GiftCodeUI : public BasePanelUI {
 public:
  using BasePanelUI::Show;

  /// The panel's objects, hidden; the interface builds it under its canvas.
  static Template MakeTemplate();

  Button* backBtn = nullptr;
  Button* okBtn = nullptr;
  InputField* inputField = nullptr;
  Text* okText = nullptr;
  Text* tipText = nullptr;  ///< the input's placeholder
  GiftCodeCallBack gcCallBack;

  /// The base wiring, then the back and OK buttons.
  void BtnEvent() override;
  /// Clears the input, shows the panel, keeps `cb` and sets the texts in the current language.
  void Show(GiftCodeCallBack cb);
  void UpdateText();
  void OnOkClick();
};
