/*
 * Keeps one SDL texture per picture id and hands it out for drawing. Get compares the stored
 * revision with the cache's and reloads when they differ; Load picks between pictures made in code
 * and files, and between colour and grey. A failed load leaves a null texture, which Get replaces
 * with the placeholder. The textures belong to the store, which must be destroyed before the
 * renderer.
 */
#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kCheckerSize = 16;

// Each pixel's colour turned to its brightness (Rec. 601 luma), alpha kept.
void Desaturate(Uint8* rgba, size_t pixelCount) {
  for (size_t i = 0; i < pixelCount; ++i, rgba += 4) {
    // The weights add up to 1000 and the 500 rounds to nearest: white stays 255, and pure red
    // gives (76245 + 500) / 1000 = 76.
    const int luma = (299 * rgba[0] + 587 * rgba[1] + 114 * rgba[2] + 500) / 1000;
    rgba[0] = rgba[1] = rgba[2] = static_cast<Uint8>(luma);
  }
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, TextureCache& cache) : renderer(renderer), cache(cache) {
  const std::array<Uint8, 4> white{255, 255, 255, 255};
  whiteTexture = MakeTexture(1, 1, white.data());
  std::vector<Uint8> checker(kCheckerSize * kCheckerSize * 4);
  for (int y = 0; y < kCheckerSize; ++y) {
    for (int x = 0; x < kCheckerSize; ++x) {
      // Squares are 4 pixels wide: (5, 2) gives 1 + 0, which is odd, so it is black.
      const bool light = ((x / 4) + (y / 4)) % 2 == 0;
      Uint8* p = &checker[static_cast<size_t>(y * kCheckerSize + x) * 4];
      p[0] = light ? 255 : 0, p[1] = 0, p[2] = light ? 255 : 0, p[3] = 255;
    }
  }
  placeholder = MakeTexture(kCheckerSize, kCheckerSize, checker.data());
  // Nearest sampling keeps the squares' edges sharp when the small picture is stretched.
  SDL_SetTextureScaleMode(placeholder, SDL_ScaleModeNearest);
}

TextureStore::~TextureStore() {
  for (Entry& entry : entries) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  SDL_DestroyTexture(whiteTexture);
  SDL_DestroyTexture(placeholder);
}

// Expects tightly packed rows of width * 4 bytes. Blending is switched on because a new SDL
// texture ignores alpha by default.
SDL_Texture* TextureStore::MakeTexture(int width, int height, const void* rgba) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* TextureStore::Get(TextureId id) {
  if (id == kWhiteTexture) return whiteTexture;
  // Ids index the vector directly, so asking for id 7 first creates entries 0 to 7, the others
  // still unloaded.
  if (entries.size() <= id) entries.resize(static_cast<size_t>(id) + 1);
  Entry& entry = entries[id];
  const unsigned revision = cache.Revision(id);
  // A failed load also counts as loaded, so a broken picture is not decoded and logged again every
  // frame; it is retried when its revision changes. A reload destroys the old texture, so callers
  // should not keep the pointer across calls.
  if (!entry.loaded || entry.revision != revision) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = Load(id);
    entry.revision = revision;
    entry.loaded = true;
  }
  return entry.texture ? entry.texture : placeholder;
}

SDL_Texture* TextureStore::Load(TextureId id) {
  if (!cache.Info(id).found) return nullptr;
  const bool grey = cache.GreySource(id) != 0;
  if (const GeneratedPicture* picture = cache.Generated(id)) {
    if (!grey) return MakeTexture(picture->width, picture->height, picture->rgba.data());
    // Works on a copy, since the cache's picture must keep its colours.
    std::vector<Uint8> pixels = picture->rgba;
    Desaturate(pixels.data(), pixels.size() / 4);
    return MakeTexture(picture->width, picture->height, pixels.data());
  }
  const std::string file = cache.FileOf(id).string();
  if (grey) return LoadGrey(file);
  SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
  if (!texture) {
    Log::Warning("cannot decode " + file + ": " + IMG_GetError() + " (drawn as a placeholder)");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Decodes to a surface instead of straight to a texture, because the pixels must be changed on the
// CPU before the upload.
SDL_Texture* TextureStore::LoadGrey(const std::string& file) {
  SDL_Surface* decoded = IMG_Load(file.c_str());
  SDL_Surface* surface = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!surface) {
    Log::Warning("cannot decode " + file + ": " + IMG_GetError() + " (drawn as a placeholder)");
    return nullptr;
  }
  // Rows may be padded; pack them so the texture gets width × 4 bytes a row.
  std::vector<Uint8> pixels(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
  const auto* source = static_cast<const Uint8*>(surface->pixels);
  const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(source + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch), rowBytes,
                pixels.data() + static_cast<size_t>(y) * rowBytes);
  }
  // The size is read out here because the surface is gone by the time the texture is made.
  const int width = surface->w, height = surface->h;
  SDL_FreeSurface(surface);
  Desaturate(pixels.data(), pixels.size() / 4);
  return MakeTexture(width, height, pixels.data());
}
