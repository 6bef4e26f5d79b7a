/*
 * Hit-tests a graphic by mapping the screen point back into local units, and makes the event
 * system forget its object on destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"

Graphic::~Graphic() {
  // Checked first, as the engine may already be shutting down.
  if (Engine::Exists() && Engine::Get().HasSubsystem<EventSystem>()) Engine::Get().Subsystem<EventSystem>().Forget(gameObject());
}

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

bool Graphic::Raycast(Vector2 screenPosition, const Affine2D& localToScreen) {
  const auto toLocal = localToScreen.Inverse();
  return toLocal && rectTransform().rect().Contains(toLocal->Apply(screenPosition));
}
