#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

/// The hit reaction of a prop's icon when a beam arrives: the icon swells and settles back.
/// A new hit restarts the reaction from the swollen size.
class PropIconAnimator final : public Component {
 public:
  float punchScale = 1.25f;  ///< icon scale at the moment of the hit
  float settleTime = 0.15f;  ///< seconds back to scale 1

  void PlayHit();

 private:
  TweenHandle settle;
};
