/*
 * Converts between picture files and packed RGBA bytes in memory, going through SDL surfaces in
 * both directions. Loading copies the pixels out, so the result owns its memory; saving lends the
 * caller's bytes to a temporary surface. Failures are logged and returned, not thrown.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

uint32_t RgbaImage::At(int x, int y) const {
  // Out of range reads give 0, the same value as a fully transparent black pixel.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

std::optional<RgbaImage> LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Warning("cannot read picture " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check below, so the failure path has nothing left to release.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("cannot convert picture " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  RgbaImage image{rgba->w, rgba->h, {}};
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  image.pixels.resize(row * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // SDL may pad its rows, so pitch can exceed width * 4; copying row by row drops the padding.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[row * static_cast<size_t>(y)], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

bool SavePng(const std::string& path, const RgbaImage& image) {
  // SDL gets a bare pointer without a length, so a short buffer would be read past its end. A 2 ×
  // 3 picture needs exactly 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    Log::Error("picture for " + path + " has no pixels or the wrong number of them");
    return false;
  }
  // The surface borrows the pixels: the image must outlive it, and freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("cannot wrap picture for " + path + ": " + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}
