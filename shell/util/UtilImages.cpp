/*
 * Captures a camera's view as an RGB picture and writes such pictures to PNG files. GetCamViewTex
 * gives the caller a picture of its own, which SaveTexToPng can take and widen to RGBA.
 */
#include "shell/util/UtilImages.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"

namespace Util {

std::unique_ptr<Texture2D> GetCamViewTex(const Camera* cam) {
  if (!cam) return nullptr;
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  std::optional<Texture2D> picture = screen.RenderCamera(*cam, screen.width() / 2, screen.height() / 2);
  if (!picture) return nullptr;
  return std::make_unique<Texture2D>(std::move(*picture));
}

void SaveTexToPng(const Texture2D* tex, const std::string& pngPath) {
  if (!tex || pngPath.empty()) return;
  const size_t pixelCount = static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height);
  // The copy loop below indexes rgb by pixel count, so the sizes must agree first: a 2x2 picture
  // needs exactly 12 bytes.
  if (tex->width <= 0 || tex->height <= 0 || tex->rgb.size() != pixelCount * 3) {
    Log::Warning("picture for " + pngPath + " not saved: its pixels do not match its size");
    return;
  }
  RgbaImage image{tex->width, tex->height, std::vector<uint8_t>(pixelCount * 4)};
  for (size_t i = 0; i < pixelCount; ++i) {
    image.pixels[i * 4] = tex->rgb[i * 3];
    image.pixels[i * 4 + 1] = tex->rgb[i * 3 + 1];
    image.pixels[i * 4 + 2] = tex->rgb[i * 3 + 2];
    // The source has no alpha, so every pixel is written as opaque.
    image.pixels[i * 4 + 3] = 255;
  }
  SavePng(pngPath, image);
}

}  // namespace Util
