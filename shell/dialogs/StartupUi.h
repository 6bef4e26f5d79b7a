#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "shell/dialogs/ShellUi.h"

class Button;
class Text;

/// The shell's own interface from the first scene on: a modal one-button box drawn above every
/// other canvas and a line for fly tips. It survives scene loads, so a box shown at start-up
/// (no network) stays until its button is pressed. It serves the shell until the game's
/// interface attaches over it.
class StartupUi : public Component, public ShellUi {
 public:
  /// The canvas with the box (hidden), built inactive; activating it attaches the interface.
  static Template MakeTemplate();

  GameObject* boxRoot = nullptr;  ///< switched on while the box is shown
  Text* contentText = nullptr;
  Button* okButton = nullptr;
  Text* okText = nullptr;
  GameObject* tipRoot = nullptr;  ///< the fly tip, switched on while it shows
  Text* tipText = nullptr;
  BtnEventCallBack OKCallBack;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack) override;
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) override;
  Sprite GetGameIcon(const std::string& iconName) override;
  ThanksUI* thanksUI() override { return nullptr; }
  MessageBoxState messageBox() const override;

 private:
  void OnOKBtnClick();
};
