#pragma once
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "shell/dialogs/ShellUi.h"

/// Hands the shell's interface calls to the interface attached last (the start-up box, later
/// the game's UIManager). Without one the call is dropped with a warning. Reached through
/// ShellUiHost::Get().
class ShellUiHost : public EngineSubsystem {
 public:
  static ShellUiHost& Get();

  /// The interface must detach before it goes away.
  void Attach(ShellUi& ui);
  void Detach(ShellUi& ui);
  ShellUi* current() const { return attached.empty() ? nullptr : attached.back(); }

  void ShowOneBtnBox(const std::string& content, const std::string& btnText, ShellUi::BtnEventCallBack callBack);
  void ShowFlyTip(const std::string& tip, float durTime);
  Sprite GetGameIcon(const std::string& iconName);
  ThanksUI* thanksUI();
  /// The box of the current interface; not shown when there is none.
  MessageBoxState messageBox() const;

 private:
  std::vector<ShellUi*> attached;
};
