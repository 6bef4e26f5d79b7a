/*
 * Composes transforms into world matrices and inverts them, keeping quarter turns free of rounding
 * error.
 */
#include "engine/physics/Affine2.h"

#include <cmath>
#include <numbers>

void CosSinDegrees(float degrees, float& cosine, float& sine) {
  cosine = 1;
  sine = 0;
  if (degrees == 0) return;
  const float quarters = degrees / 90.0f;
  // The size bound keeps the cast to int in range.
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
    static constexpr float kCos[4] = {1, 0, -1, 0};
    static constexpr float kSin[4] = {0, 1, 0, -1};
    // The second modulo lifts negative turns into 0 to 3: -90 degrees gives -1, then 3, so cosine
    // 0 and sine -1.
    const int k = ((static_cast<int>(quarters) % 4) + 4) % 4;
    cosine = kCos[k];
    sine = kSin[k];
    return;
  }
  const double r = degrees * std::numbers::pi / 180.0;
  cosine = static_cast<float>(std::cos(r));
  sine = static_cast<float>(std::sin(r));
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, {}};
  const Affine2 linear{d / det, -b / det, -c / det, a / det, {}};
  // Solving q = L·p + t for p gives L⁻¹·q - L⁻¹·t, hence the negated translation.
  const Vector2 back = linear.ApplyLinear(t);
  return {linear.a, linear.b, linear.c, linear.d, {-back.x, -back.y}};
}



Affine2 WorldMatrix(const Transform& transform) {
  Affine2 world = LocalMatrix(transform);
  // Parents multiply from the left, so a point passes through the child's matrix first.
  for (const Transform* p = transform.parent(); p; p = p->parent()) world = LocalMatrix(*p) * world;
  return world;
}
