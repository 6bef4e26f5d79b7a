#pragma once
#include "engine/physics/Collider2D.h"

/// Box trigger collider. `size` and `offset` are in the object's local space, so the world
/// box follows the object's lossy scale; a quarter turn of the object swaps width and height.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1, 1};  ///< full width and height; a negative side counts as its length
  Vector2 offset;      ///< centre of the box relative to the object's origin

  Aabb LocalBox() const override;
};
