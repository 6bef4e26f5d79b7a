#pragma once
#include <string>

#include "framework/Singleton.h"

class TapFcm;
struct SDKDataV2;

/// The TapTap login adapter. The platform SDK is not linked: the login steps complete at once
/// without a player, so characterId stays empty.
class TapSDK : public Singleton<TapSDK> {
 public:
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  TapFcm* tapFcm = nullptr;  ///< on a child object, set by the scene
  std::string characterId;   ///< the player's TapTap id once logged in

  void Awake() override { SetInstance(this); }

  void InitTap();
  /// Copies the TapTap client id, token and server address from the SDK data.
  void InitId();
  void ApplyIds(const SDKDataV2& data);
  void CheckLogin() {}
  void Login() {}
  void Logout() {}
};
