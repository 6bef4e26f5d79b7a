/*
 * Passes the shell's dialog calls on to the UIManager singleton, looked up afresh on each call, so
 * nothing is stored here. The exception is messageBox, which reads the box's widgets back into a
 * plain record.
 */
#include "shell/dialogs/UIManagerShellUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/sdk/ThanksUI.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"

void UIManagerShellUi::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                                     BtnEventCallBack callBack) {
  UIManager::Instance().ShowOneBtnBox(content, btnText, std::move(callBack));
}

void UIManagerShellUi::ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) {
  UIManager::Instance().ShowFlyTip(tip, durTime, markup);
}

Sprite UIManagerShellUi::GetGameIcon(const std::string& iconName) {
  return UIManager::Instance().GetGameIcon(iconName);
}

// The cast gives null both when there is no panel and when it is of another type, so callers must
// test the result.
ThanksUI* UIManagerShellUi::thanksUI() { return dynamic_cast<ThanksUI*>(UIManager::Instance().thanksUI); }

MessageBoxState UIManagerShellUi::messageBox() const {
  const MessageBoxUI* box = UIManager::Instance().messageBoxUI;
  if (!box || !box->IsShow()) return {};
  MessageBoxState state{true, box->contentText ? box->contentText->text : "", {}};
  if (box->okText) state.buttons.push_back(box->okText->text);
  // The cancel label counts while its button is switched on; otherwise a text left in it would be
  // listed as a second choice, after OK.
  if (box->cancelButton && box->cancelButton->gameObject().activeSelf() && box->cancelText) {
    state.buttons.push_back(box->cancelText->text);
  }
  return state;
}
