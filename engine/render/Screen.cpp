/*
 * Keeps the display's size in pixels and passes screenshots and camera pictures on to installed
 * handlers. Without a handler, a request logs a warning and yields nothing.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so a change from 1 to 0 pixels leaves the revision alone.
  if (width == pixelWidth && height == pixelHeight) return;
  pixelWidth = width;
  pixelHeight = height;
  ++sizeRevision;
}

bool Screen::SaveScreenshot(const std::string& path) const {
  if (!capture) {
    Log::Warning("screenshot " + path + " not saved: no window is open");
    return false;
  }
  return capture(path);
}

std::optional<Texture2D> Screen::RenderCamera(const Camera& camera, int width, int height) const {
  if (width <= 0 || height <= 0) {
    Log::Warning("camera view of " + std::to_string(width) + " x " + std::to_string(height) + " pixels not drawn");
    return std::nullopt;
  }
  if (!cameraRenderer) {
    Log::Warning("camera view not drawn: no window is open");
    return std::nullopt;
  }
  return cameraRenderer(camera, width, height);
}
