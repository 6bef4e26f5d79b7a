#pragma once
#include <functional>

#include "engine/core/Component.h"

/// Saves that come into the browser's page from outside: the code in the address a phone's
/// camera opened (read once the game's data is loaded) and a file the player picked. Each is
/// offered through SaveOffer, as any import; on a desktop there is none.
class BMIncomingSaves : public Component {
 public:
  /// Starts the game again on the store's progress after an import; wired by the game scene.
  std::function<void()> restartGame;

  void Update() override;

 private:
  bool startFragmentRead = false;
};
