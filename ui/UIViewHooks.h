#pragma once
#include <string>

#include "game/core/GameHooks.h"

/// The interface's side of the game core's calls: the main screen's gold and level, fly tips,
/// the alert dots and the bots panel's countdown. Each call does nothing while its panel is not
/// built.
class UIViewHooks : public ViewHooks {
 public:
  void UpdateGoldCount() override;
  void UpdateLevel() override;
  void ShowFlyTip(const std::string& text, float seconds) override;
  void UpdateRedPoint() override;
  void BotsTicked() override;
};
