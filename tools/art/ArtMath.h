#pragma once
#include <algorithm>
#include <cmath>

/// Small vector maths for the sprite generator. Design space has y pointing down, like image rows.
namespace Art {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline Vec2 Normalize(Vec2 v) {
  const float len = Length(v);
  return len > 0 ? v / len : Vec2{};
}
constexpr Vec2 Abs(Vec2 v) { return {v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y}; }
/// Turns `v` by `angle` radians; with y down a positive angle turns clockwise on screen.
inline Vec2 Rotate(Vec2 v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
/// The point on the unit circle at `angle` radians from +x, clockwise on screen.
inline Vec2 FromAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }
inline float Radians(float degrees) { return degrees * kPi / 180.0f; }

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float SmoothStep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

}  // namespace Art
