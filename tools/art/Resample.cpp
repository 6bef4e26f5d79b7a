/*
 * Resamples premultiplied canvases for stretching, tinting and nine-slice drawing. Resize takes a
 * grid of sample points per target pixel and reads each through Bilinear, while DrawNineSlice cuts
 * the source with Crop, resizes each piece and draws it in place. Apart from the nine-slice
 * target, results are new canvases and sources stay untouched. Mixing premultiplied values keeps
 * the colour of transparent pixels from leaking into edges.
 */
#include "tools/art/Resample.h"

#include <cmath>

namespace Art {

namespace {

Premul Bilinear(const Canvas& src, float fx, float fy) {
  // Pixel centres lie at half units, so fx = 2.5 reads pixel 2 exactly. Clamping repeats the
  // border pixel for positions past the outer centres.
  const float sx = std::clamp(fx - 0.5f, 0.0f, static_cast<float>(src.Width() - 1));
  const float sy = std::clamp(fy - 0.5f, 0.0f, static_cast<float>(src.Height() - 1));
  const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  const int x1 = std::min(x0 + 1, src.Width() - 1), y1 = std::min(y0 + 1, src.Height() - 1);
  const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
  auto lerp = [](Premul a, Premul b, float t) {
    return Premul{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
  };
  return lerp(lerp(src.At(x0, y0), src.At(x1, y0), tx), lerp(src.At(x0, y1), src.At(x1, y1), tx), ty);
}

// The part of `src` inside (sx, sy, sw, sh), resized to w × h.
Canvas Crop(const Canvas& src, int sx, int sy, int sw, int sh) {
  // The rectangle must lie inside `src`, as no coordinate is clamped here.
  Canvas out(sw, sh);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < sw; ++x) out.At(x, y) = src.At(sx + x, sy + y);
  }
  return out;
}

}  // namespace

Canvas Resize(const Canvas& src, int width, int height) {
  Canvas out(width, height);
  const float kx = static_cast<float>(src.Width()) / static_cast<float>(out.Width());
  const float ky = static_cast<float>(src.Height()) / static_cast<float>(out.Height());
  // One sample per source pixel spanned, rounded up: 96 to 40 pixels gives kx = 2.4 and three
  // samples across. Growing gives a ratio below 1 and a single sample.
  const int nx = std::max(1, static_cast<int>(std::ceil(kx))), ny = std::max(1, static_cast<int>(std::ceil(ky)));
  const float weight = 1.0f / static_cast<float>(nx * ny);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      Premul sum;
      for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
          const float fx = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(nx)) * kx;
          const float fy = (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(ny)) * ky;
          const Premul p = Bilinear(src, fx, fy);
          sum = {sum.r + p.r * weight, sum.g + p.g * weight, sum.b + p.b * weight, sum.a + p.a * weight};
        }
      }
      out.At(x, y) = sum;
    }
  }
  return out;
}

Canvas Tinted(const Canvas& src, Rgba tint) {
  Canvas out(src.Width(), src.Height());
  for (int y = 0; y < src.Height(); ++y) {
    for (int x = 0; x < src.Width(); ++x) {
      const Premul& p = src.At(x, y);
      // The tint has straight components, so its alpha must scale the colour as well as the alpha
      // to keep the result premultiplied.
      out.At(x, y) = {p.r * tint.r * tint.a, p.g * tint.g * tint.a, p.b * tint.b * tint.a, p.a * tint.a};
    }
  }
  return out;
}

void DrawNineSlice(Canvas& dst, const Canvas& src, NineSlice border, int x, int y, int width, int height) {
  // Borders of 32 + 32 in a width of 48 give 0.75, so each side becomes 24 and no middle remains.
  // The floor of 1 avoids dividing by zero when there is no border.
  const float fitX =
      std::min(1.0f, static_cast<float>(width) / static_cast<float>(std::max(1, border.left + border.right)));
  const float fitY =
      std::min(1.0f, static_cast<float>(height) / static_cast<float>(std::max(1, border.top + border.bottom)));
  const int srcX[4] = {0, border.left, src.Width() - border.right, src.Width()};
  const int srcY[4] = {0, border.top, src.Height() - border.bottom, src.Height()};
  const int left = static_cast<int>(std::lround(static_cast<float>(border.left) * fitX));
  const int right = static_cast<int>(std::lround(static_cast<float>(border.right) * fitX));
  const int top = static_cast<int>(std::lround(static_cast<float>(border.top) * fitY));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(border.bottom) * fitY));
  const int dstX[4] = {x, x + left, x + width - right, x + width};
  const int dstY[4] = {y, y + top, y + height - bottom, y + height};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int sw = srcX[col + 1] - srcX[col], sh = srcY[row + 1] - srcY[row];
      const int dw = dstX[col + 1] - dstX[col], dh = dstY[row + 1] - dstY[row];
      // Skips slices with no area, such as the outer ones of a zero border or a middle squeezed
      // out by the corners.
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
      // Cropping before resizing keeps interpolation from blending in pixels of the neighbouring
      // slice. A corner at its own size is sampled at pixel centres and comes out unchanged.
      dst.Draw(Resize(Crop(src, srcX[col], srcY[row], sw, sh), dw, dh), dstX[col], dstY[row]);
    }
  }
}

}  // namespace Art
