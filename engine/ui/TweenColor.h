#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITween.h"

/// Blends the colour of the graphic (image or text) on the same object between two colours.
class TweenColor : public UITween {
 public:
  Color from;
  Color to;

 protected:
  void Apply(float t) override;
};
