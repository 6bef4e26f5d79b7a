/*
 * Forwards the shell's interface calls to whichever interface can serve them at that moment. The
 * choice is made anew on each call, so the switch to the game's UIManager needs no notice.
 * Attached interfaces are held as plain pointers and are not owned here.
 */
#include "shell/dialogs/ShellUiHost.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/dialogs/UIManagerShellUi.h"
#include "uikit/UIManager.h"

ShellUiHost::ShellUiHost() : gameUi(std::make_unique<UIManagerShellUi>()) {}

ShellUiHost::~ShellUiHost() = default;

ShellUiHost& ShellUiHost::Get() { return Engine::Get().Subsystem<ShellUiHost>(); }

// The UIManager adapter exists from construction on, but is handed out only while a UIManager
// instance exists.
ShellUi* ShellUiHost::current() const {
  if (Singleton<UIManager>::HasInstance()) return gameUi.get();
  return attached.empty() ? nullptr : attached.back();
}

// Detaching first prevents a duplicate and moves an interface attached again to the end, where it
// takes precedence.
void ShellUiHost::Attach(ShellUi& ui) {
  Detach(ui);
  attached.push_back(&ui);
}

void ShellUiHost::Detach(ShellUi& ui) { std::erase(attached, &ui); }

void ShellUiHost::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                                ShellUi::BtnEventCallBack callBack) {
  if (ShellUi* ui = current()) return ui->ShowOneBtnBox(content, btnText, std::move(callBack));
  Log::Warning("no interface for the message box: " + content);
}

void ShellUiHost::ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) {
  if (ShellUi* ui = current()) return ui->ShowFlyTip(tip, durTime, markup);
  Log::Warning("no interface for the fly tip: " + tip);
}

Sprite ShellUiHost::GetGameIcon(const std::string& iconName) {
  if (ShellUi* ui = current()) return ui->GetGameIcon(iconName);
  Log::Warning("no interface for the game icon " + iconName);
  return {};
}

ThanksUI* ShellUiHost::thanksUI() {
  ShellUi* ui = current();
  return ui ? ui->thanksUI() : nullptr;
}

MessageBoxState ShellUiHost::messageBox() const {
  if (const ShellUi* ui = current()) {
    // A hidden box does not end the search; it goes on through the attached interfaces, latest
    // first.
    if (MessageBoxState state = ui->messageBox(); state.shown) return state;
  }
  // A box shown before the game's interface took over (the offline start) stays up over it.
  for (auto it = attached.rbegin(); it != attached.rend(); ++it) {
    if (MessageBoxState state = (*it)->messageBox(); state.shown) return state;
  }
  return {};
}
