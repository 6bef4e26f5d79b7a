#pragma once
#include <vector>

#include "engine/render/DrawList.h"

class TextureCache;

/// WebGL copies of the TextureCache's pictures, made on first use: PNG files of the packed
/// assets decoded with stb_image, pictures made in code uploaded (again when replaced). A
/// picture that is missing or cannot be read draws as a magenta and black checkerboard.
/// Needs the WebGL context to be current.
class WebTextures {
 public:
  explicit WebTextures(TextureCache& cache);
  ~WebTextures();
  WebTextures(const WebTextures&) = delete;
  WebTextures& operator=(const WebTextures&) = delete;

  unsigned Get(TextureId id);
  /// After the WebGL context was lost and restored: every texture name of the old context is
  /// forgotten (they mean nothing now) and each picture is made again on its next use.
  void Restore();

 private:
  void MakeFixedPictures();
  struct Entry {
    unsigned texture = 0;
    unsigned revision = 0;
    bool loaded = false;
  };
  unsigned Load(TextureId id);

  TextureCache& cache;
  std::vector<Entry> entries;  // by id
  unsigned white = 0;
  unsigned placeholder = 0;
};

/// A WebGL texture of `width` × `height` RGBA pixels (rows from the top); 0 when it cannot be made.
unsigned MakeWebTexture(int width, int height, const void* rgba, bool smooth = true);
