#pragma once
#include <string>

#include "uikit/BasePanelUI.h"

class Button;
class Text;

/// The modal message box with one or two buttons. There is one box: a request while it is
/// shown replaces its text and callbacks. Callbacks stay kept after they ran.
class MessageBoxUI : public BasePanelUI {
 public:
  Text* contentText = nullptr;
  Button* okButton = nullptr;
  Text* okText = nullptr;
  Button* cancelButton = nullptr;
  Text* cancelText = nullptr;
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;

  /// One button: keeps `callBack` for OK (the cancel callback stays as it was); an empty
  /// `okText` keeps the label's current text.
  void ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack, const std::string& okText);
  /// Two buttons; an empty label text keeps that label's current text.
  void ShowMessageTwoBtn(const std::string& content, const std::string& ok, const std::string& cancel,
                         BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack);

  /// The base close wiring, then OK and cancel.
  void BtnEvent() override;
  /// Runs the OK callback if one is kept, then hides the box.
  void OnOKBtnClick();
  /// Runs the cancel callback if one is kept, then hides the box.
  void OnCancelBtnClick();
  /// The base release, then both callbacks are dropped.
  void OnRealse() override;

 private:
  void SetCancelShown(bool shown);
};
