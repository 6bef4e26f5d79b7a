#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITween.h"

/// Moves the object between two positions: the anchored position (and z) of its RectTransform
/// when it has one, else its local position.
class TweenPosition : public UITween {
 public:
  Vector3 from;
  Vector3 to;

 protected:
  void Apply(float t) override;
};
