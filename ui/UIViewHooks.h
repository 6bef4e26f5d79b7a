#pragma once
#include <string>
#include <vector>

#include "game/core/GameHooks.h"

/// The interface's side of the game core's calls: the main screen's gold and level, fly tips,
/// the alert dots and the bots panel's countdown. Each call falls back to the core's default
/// while its panel is not built.
class UIViewHooks : public ViewHooks {
 public:
  void UpdateGoldCount() override;
  void UpdateLevel() override;
  void ShowFlyTip(const std::string& text, float seconds) override;
  void UpdateRedPoint() override;
  void UpdateBotsState(std::vector<BotsData>& botsDataList) override;
};
