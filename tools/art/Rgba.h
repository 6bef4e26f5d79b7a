#pragma once
#include <cstdint>

#include "tools/art/ArtMath.h"

namespace Art {

/// A colour with straight (not premultiplied) components in [0, 1].
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

/// 0xRRGGBB, opaque.
constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
constexpr Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }
constexpr Rgba Mix(Rgba x, Rgba y, float t) {
  return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
}
/// Towards white by `t`, keeping alpha: pale versions of a hue that stay that hue once tinted.
constexpr Rgba Lighten(Rgba c, float t) { return Mix(c, Rgba{1, 1, 1, c.a}, t); }
/// Towards black by `t`, keeping alpha.
constexpr Rgba Darken(Rgba c, float t) { return Mix(c, Rgba{0, 0, 0, c.a}, t); }

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kBlack{0, 0, 0, 1};

/// A premultiplied colour, the form pixels are composited in.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};
constexpr Premul Premultiply(Rgba c, float coverage = 1) {
  const float a = c.a * coverage;
  return {c.r * a, c.g * a, c.b * a, a};
}

}  // namespace Art
