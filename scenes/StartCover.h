#pragma once
#include "engine/core/Component.h"

class Image;

/// Hides the game scene until its start-up has run: the first frame of the scene is drawn before
/// the game manager starts, with the main screen's texts still empty and the board not laid out.
/// A black cover over everything (the launcher ends in black) fades once the game manager has
/// started, then switches itself off. It takes no clicks.
class StartCover : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  Image* cover = nullptr;

  void Update() override;

 private:
  float fading = 0;  // seconds since the game started
};
