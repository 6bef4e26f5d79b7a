#pragma once
#include <string>

#include "engine/core/Component.h"

/// The TapTap anti-addiction adapter. The platform SDK is not linked: verification calls do
/// nothing; a failed verification ends in the exit dialog.
class TapFcm : public Component {
 public:
  std::string clientId;
  bool tapLogin = false;  ///< whether TapTap quick verification is used
  bool tapUser = false;
  std::string uId;

  void InitFCM(const std::string& cId, bool tap);
  void CallFcm(const std::string& /*uid*/, bool /*tUser*/) {}
  void Exit() {}
  /// The one-button box "\n\n防沉迷认证失败\n无法进入游戏\n\n" + tip; "确定" quits.
  void DoExitGame(const std::string& tip);
};
