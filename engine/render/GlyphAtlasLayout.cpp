/*
 * Rounds text sizes to shared raster sizes and packs glyph boxes onto shelves of the newest page;
 * earlier pages are not revisited.
 */
#include "engine/render/GlyphAtlasLayout.h"

#include <algorithm>
#include <cmath>

int GlyphAtlasLayout::RasterSize(float pixels) {
  // Written as a negation so that NaN also ends here.
  if (!(pixels > 0)) return 1;
  const int exact = static_cast<int>(std::lround(pixels));
  if (exact <= 24) return std::max(exact, 1);
  const int step = exact <= 48 ? 2 : exact <= 96 ? 4 : 8;
  // Rounds to the nearest step: 50 uses step 4 and becomes 52.
  return std::min(kLargestRaster, (exact + step / 2) / step * step);
}

bool GlyphAtlasLayout::Allocate(int width, int height, Place& place) {
  if (width > kPageSize || height > kPageSize) return false;
  place.newPage = false;
  for (Shelf& shelf : shelves) {
    // A box 20 high accepts shelves from 20 to 27, which limits wasted height.
    if (shelf.height >= height && shelf.height <= height + height / 4 + 2 && shelf.x + width <= kPageSize) {
      place = Place{pages - 1, shelf.x, shelf.y, false};
      shelf.x += width;
      return true;
    }
  }
  if (pages == 0 || nextShelfY + height > kPageSize) {
    ++pages;
    // Places are always reported on the last page, so shelves of the full one must go.
    shelves.clear();
    nextShelfY = 0;
    place.newPage = true;
  }
  shelves.push_back(Shelf{nextShelfY, height, width});
  place.page = pages - 1;
  place.x = 0;
  place.y = nextShelfY;
  nextShelfY += height;
  return true;
}
