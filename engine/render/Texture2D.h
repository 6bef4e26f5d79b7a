#pragma once
#include <cstdint>
#include <vector>

/// A picture read back from the renderer: rows from the top, 3 bytes a pixel (red, green,
/// blue), 8 bits a channel, no mipmaps.
struct Texture2D {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};
