/*
 * Registers a camera with the RenderSystem for its lifetime and converts between world units and
 * screen pixels. Both directions put the camera's position at the screen centre and scale by
 * PixelsPerUnit, so WorldToScreen and ScreenToWorldPoint must change together. The camera's
 * rotation and scale play no part.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

Camera::Camera() {
  if (Engine::Exists()) Engine::Get().Subsystem<RenderSystem>().AddCamera(*this);
}

Camera::~Camera() {
  // A camera may be destroyed after the engine or its RenderSystem is gone, so both are checked
  // first.
  if (Engine::Exists() && Engine::Get().HasSubsystem<RenderSystem>()) {
    Engine::Get().Subsystem<RenderSystem>().RemoveCamera(*this);
  }
}

Camera* Camera::Main() { return Engine::Get().Subsystem<RenderSystem>().MainCamera(); }

float Camera::PixelsPerUnit() const {
  // A zero or negative size would divide by zero or mirror the view. With size 5, a screen 1080
  // pixels high gives 108 pixels per unit.
  const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
  return static_cast<float>(Engine::Get().Subsystem<Screen>().height()) / (2 * size);
}

Affine2D Camera::WorldToScreen() const {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const float ppu = PixelsPerUnit();
  const Vector3 eye = transform().position();
  return {ppu, 0, 0, ppu, static_cast<float>(screen.width()) / 2 - eye.x * ppu,
          static_cast<float>(screen.height()) / 2 - eye.y * ppu};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 p = WorldToScreen().Apply(world.XY());
  return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Screen& display = Engine::Get().Subsystem<Screen>();
  const float ppu = PixelsPerUnit();
  const Vector3 eye = transform().position();
  return {eye.x + (screen.x - static_cast<float>(display.width()) / 2) / ppu,
          eye.y + (screen.y - static_cast<float>(display.height()) / 2) / ppu, eye.z + screen.z};
}
