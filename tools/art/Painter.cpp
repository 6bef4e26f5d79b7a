/*
 * Rasterises distance shapes onto a canvas. The drawing calls express their effect as an alpha for
 * a given signed distance, negative inside the shape, and Cover evaluates it at each pixel and
 * puts the paint there. Mask instead scales what the canvas already holds, so it belongs after the
 * drawing it should trim.
 */
#include "tools/art/Painter.h"

#include <cmath>

namespace Art {

Painter::Painter(Canvas& canvas_, float designWidth)
    : canvas(canvas_), scale(static_cast<float>(canvas_.Width()) / designWidth) {}

template <typename Alpha>
void Painter::Cover(const Paint& paint, Alpha alphaAt) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      // Samples at the pixel's centre, converted to design units.
      const Vec2 p{(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
      const float alpha = alphaAt(p);
      if (alpha <= 0) continue;
      canvas.Put(x, y, Premultiply(paint.At(p), alpha));
    }
  }
}

void Painter::Fill(const Shape& shape, const Paint& paint, float opacity) {
  const float px = scale;
  // The distance in pixels becomes coverage: 0.5 on the edge, full half a pixel inside. At scale
  // 2, a point 0.125 units outside gets 0.25.
  Cover(paint, [&](Vec2 p) { return opacity * Clamp01(0.5f - shape(p) * px); });
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
  Fill(Outline(shape, width / 2), paint, opacity);
}

void Painter::Glow(const Shape& shape, float radius, Rgba colour, float strength) {
  Cover(colour, [&](Vec2 p) {
    const float d = shape(p);
    if (d <= 0) return strength;
    const float fade = 1 - d / radius;
    // Squared falloff: halfway out, a quarter of the strength is left.
    return fade <= 0 ? 0.0f : strength * fade * fade;
  });
}

void Painter::InnerGlow(const Shape& shape, float width, Rgba colour, float strength) {
  const float px = scale;
  Cover(colour, [&](Vec2 p) {
    const float d = shape(p);
    const float fade = Clamp01(1 + d / width);
    // The last factor cuts the light off at the edge, since the fade stays at 1 outside.
    return strength * fade * fade * Clamp01(0.5f - d * px);
  });
}

void Painter::Shadow(const Shape& shape, Vec2 offset, float blur, float opacity) {
  SoftFill(Translate(shape, offset), blur, kBlack, opacity);
}

void Painter::SoftFill(const Shape& shape, float softness, const Paint& paint, float opacity) {
  // At least half a pixel of softness keeps the edge anti-aliased even when zero is passed.
  const float soft = std::max(softness, 0.5f / scale);
  Cover(paint, [&](Vec2 p) { return opacity * (1 - SmoothStep(-soft, soft, shape(p))); });
}

void Painter::Mask(const Shape& shape, float softness) {
  const float soft = std::max(softness, 0.5f / scale);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Vec2 p{(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
      const float keep = 1 - SmoothStep(-soft, soft, shape(p));
      Premul& px = canvas.At(x, y);
      // Colour is premultiplied, so all four channels must shrink together.
      px = {px.r * keep, px.g * keep, px.b * keep, px.a * keep};
    }
  }
}

}  // namespace Art
