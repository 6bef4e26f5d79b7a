#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
class TextureCache;

/// The renderer's copies of the TextureCache's pictures, made on first use: PNG files decoded
/// with SDL_image, pictures made in code uploaded (again when they are replaced). A picture that
/// is missing or cannot be read draws as a magenta and black checkerboard.
class TextureStore {
 public:
  TextureStore(SDL_Renderer* renderer, TextureCache& cache);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  SDL_Texture* Get(TextureId id);
  SDL_Texture* white() const { return whiteTexture; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    unsigned revision = 0;
    bool loaded = false;
  };
  SDL_Texture* Load(TextureId id);
  SDL_Texture* LoadGrey(const std::string& file);
  SDL_Texture* MakeTexture(int width, int height, const void* rgba);

  SDL_Renderer* renderer;
  TextureCache& cache;
  std::vector<Entry> entries;  // by id
  SDL_Texture* whiteTexture = nullptr;
  SDL_Texture* placeholder = nullptr;
};
