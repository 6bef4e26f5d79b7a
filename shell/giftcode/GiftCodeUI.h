#pragma once
#include "engine/core/Template.h"
#include "engine/ui/TextMarkup.h"
#include "shell/giftcode/GiftCodeData.h"
#include "uikit/BasePanelUI.h"

class Button;
class InputField;
class Text;

/// The gift-code entry panel: a title and a line that say what it is for, the code field, a line
/// for the answers and OK, which sends the code when it has 10 to 15 characters (blanks at
/// either end do not count). A refused code is answered on the panel's own answer line. The
/// panel stays open while the code is redeemed; the caller's callback closes it.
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
  Text* answerText = nullptr;  ///< why the last code was refused; empty until then
  GiftCodeCallBack gcCallBack;

  /// The base wiring, then the back and OK buttons.
  void BtnEvent() override;
  /// Clears the input, shows the panel, keeps `cb` and sets the texts in the current language.
  void Show(GiftCodeCallBack cb);
  void UpdateText();
  void OnOkClick();
  /// Shows why a code was refused on the answer line, read with `markup`.
  void ShowAnswer(const std::string& answer, TextMarkup markup);
  /// The gift codes stop sending their answers here.
  void OnDestroy() override;
};
