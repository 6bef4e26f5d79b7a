/*
 * Ties a body to the physics world: enabling registers it, disabling or destroying it unregisters
 * it, and the setters notify the world only while a slot is held.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

Rigidbody2D::~Rigidbody2D() {
  // After ForgetWorld the pointer is null, so a body outliving the world skips this call.
  if (world && slot >= 0) world->Unregister(*this);
}

void Rigidbody2D::SetVelocity(Vector2 value) {
  bodyVelocity = value;
  if (world && slot >= 0) world->SetVelocity(*this);
}

void Rigidbody2D::Teleport(Vector2 target) {
  const Vector3 now = transform().position();
  transform().SetPosition({target.x, target.y, now.z});
  if (world && slot >= 0) world->RestartSweep(*this);
}

void Rigidbody2D::OnEnable() {
  if (!Engine::Exists()) {
    Log::Error("rigid body enabled without an engine; it does not move");
    return;
  }
  world = &Engine::Get().Subsystem<PhysicsWorld>();
  world->Register(*this);
}

void Rigidbody2D::OnDisable() {
  if (world) world->Unregister(*this);
}
