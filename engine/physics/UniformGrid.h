#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

/// Cells a box covers in a UniformGrid, inclusive; empty when x1 < x0.
struct CellRange {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  constexpr bool operator==(const CellRange&) const = default;
};

/// Buckets of collider ids over a rectangle of equal square cells. A box sits in every cell
/// it covers; a query visits the cells a box covers, so an id may be seen more than once.
/// The cells cover an area set by Reset; boxes and queries reaching past it are clamped to
/// the border cells, which keeps lookups correct, only slower.
class UniformGrid {
 public:
  explicit UniformGrid(float cellSize) { SetLayout(cellSize, {}); }

  /// The side wanted for a cell and a point that is to be the centre of a cell; a huge area
  /// gets larger cells (see Reset). Drops every cell until the next Reset.
  void SetLayout(float size, Vector2 cellCentre);
  float cellSize() const { return cell; }

  /// Lays fresh cells over `area` grown by a margin and drops every id. The cell side is the
  /// wanted one, doubled until neither axis needs more than kMaxCellsPerAxis cells.
  void Reset(const Aabb& area);
  /// Whether `box` lies inside the area the cells cover.
  bool Covers(const Aabb& box) const;

  CellRange RangeOf(const Aabb& box) const {
    if (cols == 0) return {};
    return {CellIndex(box.min.x - area.min.x, cols), CellIndex(box.min.y - area.min.y, rows),
            CellIndex(box.max.x - area.min.x, cols), CellIndex(box.max.y - area.min.y, rows)};
  }
  /// `layerBit` travels with the id, so a query skips layers it does not meet unread.
  void Insert(uint32_t id, uint32_t layerBit, CellRange range);
  void Remove(uint32_t id, CellRange range);

  /// Calls fn(id) for each id in the cells of `range` whose layer bit is in `layerMask`.
  template <class Fn>
  void ForEach(const CellRange& range, uint32_t layerMask, Fn&& fn) const {
    for (int y = range.y0; y <= range.y1; ++y) {
      const std::vector<Entry>* row = cells.data() + static_cast<size_t>(y) * static_cast<size_t>(cols);
      for (int x = range.x0; x <= range.x1; ++x) {
        for (const Entry& e : row[x]) {
          if (e.layerBit & layerMask) fn(e.id);
        }
      }
    }
  }
  /// ForEach over the one cell (x, y).
  template <class Fn>
  void ForEachInCell(int x, int y, uint32_t layerMask, Fn&& fn) const {
    for (const Entry& e : cells[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x)]) {
      if (e.layerBit & layerMask) fn(e.id);
    }
  }
  /// The cells `box` covers, or none when it lies outside every cell.
  CellRange QueryRange(const Aabb& box) const { return cols == 0 || !Overlaps(box, area) ? CellRange{} : RangeOf(box); }

  static constexpr int kMaxCellsPerAxis = 128;
  static constexpr int kMarginCells = 2;

 private:
  struct Entry {
    uint32_t id;
    uint32_t layerBit;
  };

  // Clamped in float first: a far-away box must not overflow the int conversion.
  int CellIndex(float offset, int count) const {
    const float scaled = offset * inverseCell;
    if (!(scaled > 0)) return 0;
    return static_cast<int>(std::min(scaled, static_cast<float>(count - 1)));
  }

  float baseCell = 1;
  Vector2 anchor;
  float cell = 1;
  float inverseCell = 1;
  Aabb area;
  int cols = 0, rows = 0;
  std::vector<std::vector<Entry>> cells;
};
