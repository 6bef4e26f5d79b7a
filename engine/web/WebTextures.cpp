/*
 * Turns the cache's pictures into WebGL textures when they are first asked for and keeps them by
 * id. Get uploads a picture again only when its revision has changed; Load takes the pixels from a
 * generated picture or a PNG file, greys them if asked and passes them to MakeWebTexture. The
 * white texture and the placeholder are made up front, so that Get can answer for the white id and
 * for failed loads.
 */
#include "engine/web/WebTextures.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include "stb_image.h"
#pragma clang diagnostic pop

unsigned MakeWebTexture(int width, int height, const void* rgba, bool smooth) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (!texture) {
    Log::Error("cannot make a texture");
    return 0;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  // No mipmaps are made, so the minifying filter must be one that needs none; with WebGL's default
  // filter the texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

WebTextures::WebTextures(TextureCache& cache) : cache(cache) { MakeFixedPictures(); }

void WebTextures::MakeFixedPictures() {
  const std::array<uint8_t, 4> opaqueWhite{255, 255, 255, 255};
  white = MakeWebTexture(1, 1, opaqueWhite.data());
  const GeneratedPicture missing = MissingPicture();
  // Unsmoothed, so that the squares keep sharp edges when stretched.
  placeholder = MakeWebTexture(missing.width, missing.height, missing.rgba.data(), false);
}

void WebTextures::Restore() {
  entries.clear();
  MakeFixedPictures();
}

WebTextures::~WebTextures() {
  for (const Entry& entry : entries) {
    if (entry.texture) glDeleteTextures(1, &entry.texture);
  }
  glDeleteTextures(1, &white);
  glDeleteTextures(1, &placeholder);
}

unsigned WebTextures::Get(TextureId id) {
  if (id == kWhiteTexture) return white;
  // The id is the index: asking for id 7 first makes eight entries, the new ones not yet loaded.
  if (entries.size() <= id) entries.resize(static_cast<size_t>(id) + 1);
  Entry& entry = entries[id];
  const unsigned revision = cache.Revision(id);
  if (!entry.loaded || entry.revision != revision) {
    // A name that Get returned earlier for this id is dead from here on, so callers should ask
    // again rather than keep it.
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    entry.texture = Load(id);
    entry.revision = revision;
    // Set after a failure too, so a broken picture is not decoded again on each call, only when
    // its revision changes.
    entry.loaded = true;
  }
  return entry.texture ? entry.texture : placeholder;
}

unsigned WebTextures::Load(TextureId id) {
  if (!cache.Info(id).found) return 0;
  const bool grey = cache.GreySource(id) != 0;
  if (const GeneratedPicture* picture = cache.Generated(id)) {
    if (!grey) return MakeWebTexture(picture->width, picture->height, picture->rgba.data());
    // The picture belongs to the cache, so a copy is greyed. Desaturate counts pixels, hence the
    // division by 4.
    std::vector<uint8_t> pixels = picture->rgba;
    Desaturate(pixels.data(), pixels.size() / 4);
    return MakeWebTexture(picture->width, picture->height, pixels.data());
  }
  const std::string file = cache.FileOf(id).string();
  int width = 0, height = 0, channels = 0;
  // The last argument asks for RGBA whatever the file holds; channels receives the file's own
  // count and is not used.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Warning("cannot decode " + file + ": " + stbi_failure_reason() + " (drawn as a placeholder)");
    return 0;
  }
  if (grey) Desaturate(pixels, static_cast<size_t>(width) * static_cast<size_t>(height));
  const unsigned texture = MakeWebTexture(width, height, pixels);
  stbi_image_free(pixels);
  return texture;
}
