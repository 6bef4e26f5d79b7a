/*
 * Forwards a collider's life cycle and shape changes to the physics world, which enabling looks
 * up; before that, IsTouching is false.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/PhysicsWorld.h"

Collider2D::~Collider2D() {
  if (world) world->Forget(*this);
}

Aabb Collider2D::WorldBox() const { return WorldMatrix(transform()).Box(LocalBox()); }

void Collider2D::ShapeChanged() {
  if (world) world->RefreshShape(*this);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return world && world->IsTouching(*this, other);
}

void Collider2D::OnEnable() {
  if (!Engine::Exists()) {
    Log::Error("collider enabled without an engine; it takes part in no physics");
    return;
  }
  world = &Engine::Get().Subsystem<PhysicsWorld>();
  world->Register(*this);
}

void Collider2D::OnDisable() {
  // The pointer stays set, so the destructor can still reach the world after a disable.
  if (world) world->Unregister(*this);
}

void Collider2D::OnReuse() {
  // While registered it keeps its id, since the world's record carries that id into its events.
  if (slot < 0) creationId = 0;
}
