/*
 * Keeps a world rectangle registered with the event system while it lives, and hit-tests it in
 * local space, where rotation and scale drop out.
 */
#include "engine/input/PointerArea.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Affine2D.h"

PointerArea::PointerArea() {
  if (Engine::Exists()) Engine::Get().Subsystem<EventSystem>().AddArea(*this);
}

PointerArea::~PointerArea() {
  if (Engine::Exists() && Engine::Get().HasSubsystem<EventSystem>()) {
    EventSystem& events = Engine::Get().Subsystem<EventSystem>();
    events.RemoveArea(*this);
    events.Forget(gameObject());
  }
}

bool PointerArea::ContainsWorldPoint(Vector2 world) const {
  const auto toLocal = LocalToWorld(transform()).Inverse();
  // A zero scale has no inverse, so such an area is never hit.
  if (!toLocal) return false;
  const Vector2 p = toLocal->Apply(world) - offset;
  // Edges count as inside: at width 1, p.x = 0.5 still hits.
  return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}
