#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A picture in memory: rows from the top, 4 bytes a pixel (red, green, blue, alpha).
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  /// The pixel at (x, y) from the top-left, as 0xRRGGBBAA.
  uint32_t At(int x, int y) const;
};

/// Reads a PNG (or any picture SDL_image reads); none, with a log line, when it cannot.
std::optional<RgbaImage> LoadPng(const std::string& path);
/// Writes a PNG; false, with a log line, when it cannot.
bool SavePng(const std::string& path, const RgbaImage& image);
