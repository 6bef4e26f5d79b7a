#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"

class PhysicsWorld;

/// Base of the trigger colliders. Every collider is a trigger: it reports contacts through
/// OnTriggerEnter2D/OnTriggerExit2D and never pushes anything. It joins the physics world
/// when it is enabled on an active object and leaves it when disabled, deactivated or
/// destroyed (see PhysicsWorld for what each does to its contacts).
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// The collider's box in its object's local space. The world keeps a copy: a collider
  /// whose box changes calls ShapeChanged.
  virtual Aabb LocalBox() const = 0;
  /// The box in world space where the object's transform puts it now.
  Aabb WorldBox() const;
  /// Whether the two are in contact as of the last physics step.
  bool IsTouching(const Collider2D& other) const;
  /// Order of the collider's first registration with the world (1, 2, …; 0 before that, and
  /// again once its object is reused from a pool). Events of one step are delivered in this
  /// order.
  uint64_t id() const { return creationId; }

  void OnEnable() final;
  void OnDisable() final;
  /// Its next registration gives it a new id, as a collider just made would get.
  void OnReuse() final;

  // Bookkeeping of the physics world.
  int worldSlot() const { return slot; }
  void SetWorldSlot(int index) { slot = index; }
  /// The world is going away first; nothing is reported to it afterwards.
  void ForgetWorld() {
    world = nullptr;
    slot = -1;
  }
  void SetId(uint64_t value) { creationId = value; }

 protected:
  /// Tells the world that LocalBox gives another box from now on.
  void ShapeChanged();

 private:
  PhysicsWorld* world = nullptr;  // set on first registration; the engine outlives colliders
  int slot = -1;                  // index of the world's record while registered
  uint64_t creationId = 0;
};
