#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class Graphic;

/// Plays the launcher's intro: a short animation of its object (a fade in, a gentle swell, a
/// fade out of its pictures, the icon and the game's name) over `duration` seconds of game
/// time, then raises loopPointReached once.
class IntroPlayer : public Component {
 public:
  float duration = 2.5f;        ///< seconds
  std::vector<Graphic*> pictures;  ///< faded in and out together; none: only the scale moves
  UIEvent<IntroPlayer&> loopPointReached;

  void Play();
  bool isPlaying() const { return playing; }
  void Update() override;

 private:
  void Show(float progress);

  float elapsed = 0;
  bool playing = false;
};
