/*
 * Converts a canvas to 8-bit RGBA and lets SDL_image write it as a PNG file.
 */
#include "tools/art/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"

namespace Art {

bool SavePng(const Canvas& canvas, const std::filesystem::path& file, bool dither) {
  std::vector<uint8_t> bytes = canvas.ToRgba8(dither);
  // The surface borrows the pixels without copying them, so the byte vector has to stay alive and
  // unchanged until the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), canvas.Width(), canvas.Height(), 32,
                                                            canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("png: no surface for " + file.string() + ": " + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!saved) Log::Error("png: could not write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace Art
