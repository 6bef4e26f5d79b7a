/*
 * Interpolates between from and to, and looks the RectTransform up on each call to place the
 * result.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void TweenPosition::Apply(float t) {
  const Vector3 at = Lerp(from, to, t);
  if (auto* rect = gameObject().GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition3D(at);
  } else {
    transform().SetLocalPosition(at);
  }
}
