#pragma once
#include <string>
#include <vector>

#include "game/core/GameHooks.h"

/// Stands in for the game's interface layers until they land: keeps the texts of the fly tips
/// the game shows, for the driver's dump, and leaves every other call to the core's defaults.
class RecordingGameHooks final : public ViewHooks {
 public:
  void ShowFlyTip(const std::string& text, float seconds) override;

  /// The fly-tip texts shown since the previous call, oldest first; clears the list.
  std::vector<std::string> TakeFlyTips();

 private:
  std::vector<std::string> flyTips;
};
