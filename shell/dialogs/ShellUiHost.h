#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "shell/dialogs/ShellUi.h"

/// Hands the shell's interface calls to the game's UIManager once it exists, before that to
/// the interface attached last (the start-up box of the first scene, or a test's). Without
/// either the call is dropped with a warning. Reached through ShellUiHost::Get().
class ShellUiHost : public EngineSubsystem {
 public:
  ShellUiHost();
  ~ShellUiHost() override;

  static ShellUiHost& Get();

  /// The interface must detach before it goes away.
  void Attach(ShellUi& ui);
  void Detach(ShellUi& ui);
  ShellUi* current() const;

  void ShowOneBtnBox(const std::string& content, const std::string& btnText, ShellUi::BtnEventCallBack callBack);
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup = TextMarkup::Rich);
  Sprite GetGameIcon(const std::string& iconName);
  ThanksUI* thanksUI();
  /// The box of the current interface, else the latest attached interface's box that is still
  /// shown; not shown when there is none.
  MessageBoxState messageBox() const;

 private:
  std::vector<ShellUi*> attached;
  std::unique_ptr<ShellUi> gameUi;  // serves through UIManager
};
