#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Log.h"

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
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
