#pragma once
#include <string>
#include <vector>

#include "ui/UIViewHooks.h"

/// The interface's side of the game core's calls during a simulated run: the game's own (main
/// screen, fly tips, alert dots, the bots panel's countdown), keeping the fly tips' texts as
/// well for whoever wants to read them.
class SimViewHooks final : public UIViewHooks {
 public:
  void ShowFlyTip(const std::string& text, float seconds) override;

  /// The fly-tip texts since the previous call, oldest first; clears the list.
  std::vector<std::string> TakeFlyTips();

 private:
  std::vector<std::string> flyTips;
};
