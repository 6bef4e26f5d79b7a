#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

class SpriteRenderer;

/// A slot's short flash: a ring of light that widens around the slot and is gone, when a prop
/// merges, swaps or arrives there. It sits on an object of its own that is shown only while it
/// flashes; with reduced motion asked for, the ring shows without widening.
class SlotFlash : public Component {
 public:
  static constexpr float kTime = 0.3f;  ///< seconds a flash lasts
  static constexpr Color kSwapColor{0.7f, 0.85f, 1, 1};     ///< where two props changed places
  static constexpr Color kArrivalColor{1, 0.86f, 0.4f, 1};  ///< where a bought prop arrived

  SpriteRenderer* ring = nullptr;  ///< link

  void Play(Color color);

 private:
  TweenHandle running;
};
