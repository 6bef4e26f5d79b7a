#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/Rgba.h"

namespace Art {

/// A picture being drawn: premultiplied float pixels, rows from the top.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  const Premul& At(int x, int y) const { return pixels[Index(x, y)]; }
  Premul& At(int x, int y) { return pixels[Index(x, y)]; }

  /// Composites a premultiplied colour onto one pixel.
  void Put(int x, int y, Premul src);
  /// Composites a whole canvas with its top left corner at (x, y); parts outside are dropped.
  void Draw(const Canvas& src, int x, int y);
  void Clear(Rgba colour);

  /// Straight-alpha RGBA bytes, rows from the top, as PNG stores them. `dither` adds a fixed
  /// pattern of sub-step noise that hides banding in wide, smooth gradients.
  std::vector<uint8_t> ToRgba8(bool dither) const;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }

  int width;
  int height;
  std::vector<Premul> pixels;
};

}  // namespace Art
