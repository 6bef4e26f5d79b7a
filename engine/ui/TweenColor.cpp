/*
 * Writes the blended colour to the object's Graphic, and does nothing without one.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void TweenColor::Apply(float t) {
  if (auto* graphic = gameObject().GetComponent<Graphic>()) graphic->color = Lerp(from, to, t);
}
