#pragma once
#include <string>

#include "game/core/GameHooks.h"

/// The interface's side of the game core's calls. Fly tips go to UIManager; the main screen,
/// the alert dots and the bots panel keep the core's defaults until their panels answer.
class UIViewHooks : public ViewHooks {
 public:
  void ShowFlyTip(const std::string& text, float seconds) override;
};
