/*
 * Stores the box's shape before reporting a change, so LocalBox already gives the new box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

void BoxCollider2D::SetSize(Vector2 value) {
  boxSize = value;
  ShapeChanged();
}

void BoxCollider2D::SetOffset(Vector2 value) {
  boxOffset = value;
  ShapeChanged();
}

Aabb BoxCollider2D::LocalBox() const {
  // A width of -2 gives half 1, keeping min below max.
  const Vector2 half{std::fabs(boxSize.x) * 0.5f, std::fabs(boxSize.y) * 0.5f};
  return {boxOffset - half, boxOffset + half};
}
