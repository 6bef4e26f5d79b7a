#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PhysicsWorld;

/// A body that flies at a set velocity: each fixed step the physics world moves its object by
/// velocity × dt in world space, without gravity, drag or forces. Colliders on the same object
/// become swept colliders that are tested against the world's grid of static colliders; two
/// bodies never meet each other. Give a body only to objects that fly (beams): a collider
/// without one stays in the grid, where bodies and colliders moved by their transform find it.
class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  /// World units per second. The world keeps its own copy, which the setter updates.
  Vector2 velocity() const { return bodyVelocity; }
  void SetVelocity(Vector2 value);

  /// Puts the object at `world` at once; the next step starts there, so the jump itself
  /// touches nothing (a plain transform move is swept instead).
  void Teleport(Vector2 world);

  void OnEnable() override;
  void OnDisable() override;

  // Bookkeeping of the physics world.
  int worldSlot() const { return slot; }
  void SetWorldSlot(int index) { slot = index; }
  /// The world is going away first; nothing is reported to it afterwards.
  void ForgetWorld() {
    world = nullptr;
    slot = -1;
  }

 private:
  PhysicsWorld* world = nullptr;  // set on first registration; the engine outlives bodies
  int slot = -1;                  // index of the world's record while registered
  Vector2 bodyVelocity;
};
