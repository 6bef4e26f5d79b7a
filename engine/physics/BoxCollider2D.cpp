#include "engine/physics/BoxCollider2D.h"

#include <cmath>

Aabb BoxCollider2D::LocalBox() const {
  const Vector2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  return {offset - half, offset + half};
}
