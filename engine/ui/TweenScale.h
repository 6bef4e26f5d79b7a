#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITween.h"

/// Scales the object between two local scales.
class TweenScale : public UITween {
 public:
  Vector3 from = Vector3::One();
  Vector3 to = Vector3::One();

 protected:
  void Apply(float t) override { transform().SetLocalScale(Lerp(from, to, t)); }
};
