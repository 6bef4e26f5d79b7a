/*
 * Adapts UIManager to the ShellUi interface without holding a pointer to it, so one object made
 * early can serve a UIManager that appears later.
 */
#pragma once
#include "shell/dialogs/ShellUi.h"

/// The shell's interface calls served by the game's UIManager.
class UIManagerShellUi final : public ShellUi {
 public:
  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack) override;
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) override;
  Sprite GetGameIcon(const std::string& iconName) override;
  ThanksUI* thanksUI() override;
  MessageBoxState messageBox() const override;
};
