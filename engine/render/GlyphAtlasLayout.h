#pragma once
#include <vector>

/// Where glyphs go in a font's atlas pages, shared by the window backends: the raster size a
/// text size uses, and shelf packing of glyph boxes into square pages.
class GlyphAtlasLayout {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kLargestRaster = 256;

  /// The raster size used for text shown `pixels` tall: exact when small, in coarser steps
  /// when large, so that animated sizes share glyphs.
  static int RasterSize(float pixels);

  /// A box's place: its page and its corner there. `newPage` asks the caller to make that page.
  struct Place {
    int page = 0, x = 0, y = 0;
    bool newPage = false;
  };
  /// False when the box is larger than a page. Glyphs go left to right on shelves a little
  /// taller than they are; a full page starts the next one.
  bool Allocate(int width, int height, Place& place);

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  int pages = 0;
  std::vector<Shelf> shelves;  // of the last page
  int nextShelfY = 0;
};
