#pragma once
#include <string>

#include "engine/core/Template.h"
#include "uikit/BasePanelUI.h"

class Button;

/// The age-verification panel with a TapTap login button, and the reaction to the results of
/// the TapTap anti-addiction service. The platform SDK is not linked: the login steps complete
/// at once and results arrive only through OnFcmResult.
class FcmPanel : public BasePanelUI {
 public:
  /// The panel's objects, hidden; the interface builds it under its canvas.
  static Template MakeTemplate();

  Button* tapLoginBtn = nullptr;
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;

  /// The base wiring, then the login button.
  void BtnEvent() override;

  void InitSDK();
  /// Copies the TapTap client id, token and server address from the SDK data.
  void InitId();
  void InitFcm();
  void CheckLogin() {}
  void Login() {}
  void CallFcm(const std::string& /*uid*/) {}
  void Exit() {}
  /// The one-button box "\n\n防沉迷认证失败\n无法进入游戏\n\n" + tip; "确定" quits.
  void DoExitGame(const std::string& tip);
  /// Reacts to a result code of the anti-addiction service; codes it does not know change nothing.
  void OnFcmResult(int code, const std::string& errorMsg);
};
