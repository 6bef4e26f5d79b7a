#pragma once
#include <string>
#include <vector>

#include "game/core/GameHooks.h"

/// The interface's side of the game core's calls during a simulated run: there are no panels,
/// so the fly tips are only kept for whoever wants to read them; the bots still count down
/// once per tick, as the bots panel makes them.
class SimViewHooks final : public ViewHooks {
 public:
  void ShowFlyTip(const std::string& text, float seconds) override;

  /// The fly-tip texts since the previous call, oldest first; clears the list.
  std::vector<std::string> TakeFlyTips();

 private:
  std::vector<std::string> flyTips;
};
