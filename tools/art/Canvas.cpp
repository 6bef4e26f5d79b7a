/*
 * Blends premultiplied pixels and turns the finished picture into straight-alpha bytes. Draw
 * passes its pixels through Put, so clipping and blending are done in one place, while ToRgba8
 * divides the alpha back out.
 */
#include "tools/art/Canvas.h"

#include <cmath>

namespace Art {

namespace {

// A stable per-pixel value in [-0.5, 0.5): the same picture always gets the same noise.
float DitherAt(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  const float u = static_cast<float>(h & 0xFFFF) / 65536.0f;
  const float v = static_cast<float>((h >> 16) & 0xFFFF) / 65536.0f;
  return (u + v) * 0.5f - 0.5f;  // triangular noise, softer than uniform
}

uint8_t ToByte(float v, float noise) {
  // The noise only decides values between two steps: 100.0 becomes 100.5 plus noise and still
  // floors to 100, while 100.5 lands on 100 or 101.
  const float scaled = std::floor(Clamp01(v) * 255.0f + 0.5f + noise);
  return static_cast<uint8_t>(scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled));
}

}  // namespace

// A size below 1 becomes 1. Index(0, height) is width * height and reads the width member, so
// width must stay declared before pixels.
Canvas::Canvas(int width_, int height_)
    : width(width_ > 0 ? width_ : 1), height(height_ > 0 ? height_ : 1), pixels(Index(0, height)) {}

void Canvas::Put(int x, int y, Premul src) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  if (src.a <= 0) return;
  Premul& dst = pixels[Index(x, y)];
  // Half opaque over half opaque gives an alpha of 0.5 + 0.5 * 0.5 = 0.75.
  const float keep = 1 - src.a;
  const float a = src.a + dst.a * keep;
  dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, a};
}

void Canvas::Draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    for (int sx = 0; sx < src.width; ++sx) Put(x + sx, y + sy, src.At(sx, sy));
  }
}

void Canvas::Clear(Rgba colour) {
  for (Premul& p : pixels) p = Premultiply(colour);
}

std::vector<uint8_t> Canvas::ToRgba8(bool dither) const {
  std::vector<uint8_t> bytes(pixels.size() * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Premul& p = At(x, y);
      uint8_t* out = &bytes[Index(x, y) * 4];
      // Alpha gets no noise, and the early exit at 0 keeps the divisions below away from a zero
      // p.a.
      const uint8_t alpha = ToByte(p.a, 0);
      if (alpha == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;  // clean transparent pixels compress best
        continue;
      }
      const float noise = dither ? DitherAt(x, y) : 0;
      out[0] = ToByte(p.r / p.a, noise);
      out[1] = ToByte(p.g / p.a, noise);
      out[2] = ToByte(p.b / p.a, noise);
      out[3] = alpha;
    }
  }
  return bytes;
}

}  // namespace Art
