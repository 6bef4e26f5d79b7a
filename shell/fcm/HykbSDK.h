#pragma once
#include <string>

#include "framework/Singleton.h"

/// The HYKB platform adapter. The platform SDK is not linked: kbUserId stays empty.
class HykbSDK : public Singleton<HykbSDK> {
 public:
  std::string kbUserId;  ///< the player's HYKB id once logged in

  void Awake() override { SetInstance(this); }

  void InitSDK();
  /// The exit box of a failed verification; its button runs ExitGame().
  void DoExitGame();
  void ExitGame();
  void CheckVersion() {}
};
