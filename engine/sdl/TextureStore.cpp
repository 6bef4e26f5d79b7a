#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr int kCheckerSize = 16;
}

TextureStore::TextureStore(SDL_Renderer* renderer, TextureCache& cache) : renderer(renderer), cache(cache) {
  const std::array<Uint8, 4> white{255, 255, 255, 255};
  whiteTexture = MakeTexture(1, 1, white.data());
  std::vector<Uint8> checker(kCheckerSize * kCheckerSize * 4);
  for (int y = 0; y < kCheckerSize; ++y) {
    for (int x = 0; x < kCheckerSize; ++x) {
      const bool light = ((x / 4) + (y / 4)) % 2 == 0;
      Uint8* p = &checker[static_cast<size_t>(y * kCheckerSize + x) * 4];
      p[0] = light ? 255 : 0, p[1] = 0, p[2] = light ? 255 : 0, p[3] = 255;
    }
  }
  placeholder = MakeTexture(kCheckerSize, kCheckerSize, checker.data());
  SDL_SetTextureScaleMode(placeholder, SDL_ScaleModeNearest);
}

TextureStore::~TextureStore() {
  for (Entry& entry : entries) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  SDL_DestroyTexture(whiteTexture);
  SDL_DestroyTexture(placeholder);
}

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
  if (entries.size() <= id) entries.resize(static_cast<size_t>(id) + 1);
  Entry& entry = entries[id];
  const unsigned revision = cache.Revision(id);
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
  if (const GeneratedPicture* picture = cache.Generated(id)) {
    return MakeTexture(picture->width, picture->height, picture->rgba.data());
  }
  const std::string file = cache.FileOf(id).string();
  SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
  if (!texture) {
    Log::Warning("cannot decode " + file + ": " + IMG_GetError() + " (drawn as a placeholder)");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}
