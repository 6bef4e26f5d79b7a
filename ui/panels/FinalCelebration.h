#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UITween.h"

class Image;

/// The moment the game is finished: a glow swells in the middle of the screen and stars burst
/// out of it and fade, in front of everything (the congratulations included), for a little
/// under two seconds of game time. It takes no clicks; the object is off while it rests.
class FinalCelebration : public UITween {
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

  FinalCelebration() { duration = kSeconds; }
  /// The object goes off again when the burst has played.
  void Awake() override;
  /// Plays the burst from its beginning.
  void Celebrate();

 protected:
  void Apply(float progress) override;
};
