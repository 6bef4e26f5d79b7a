#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Image;

/// The moment the game is finished: a glow swells in the middle of the screen and stars burst
/// out of it and fade, in front of everything (the congratulations included), for a little
/// under two seconds of game time. It takes no clicks; the object is off while it rests.
class FinalCelebration : public Component {
 public:
  static constexpr float kSeconds = 1.8f;

  /// One star's flight: its direction and how far it goes (canvas units).
  struct Star {
    Image* image = nullptr;
    Vector2 direction;
    float distance = 0;
  };
  Image* glow = nullptr;
  std::vector<Star> stars;

  /// Starts the burst from the beginning.
  void Play();
  bool isPlaying() const { return playing; }
  void Update() override;

 private:
  void Show(float progress);

  float elapsed = 0;
  bool playing = false;
};
