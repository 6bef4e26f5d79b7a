#pragma once
#include "engine/physics/Collider2D.h"

/// Box trigger collider. Size and offset are in the object's local space, so the world box
/// follows the object's lossy scale; a quarter turn of the object swaps width and height.
/// They are set through setters so that the physics world refreshes its copy of the box.
class BoxCollider2D final : public Collider2D {
 public:
  /// Full width and height; a negative side counts as its length.
  Vector2 size() const { return boxSize; }
  void SetSize(Vector2 value);
  /// Centre of the box relative to the object's origin.
  Vector2 offset() const { return boxOffset; }
  void SetOffset(Vector2 value);

  Aabb LocalBox() const override;

 private:
  Vector2 boxSize{1, 1};
  Vector2 boxOffset;
};
