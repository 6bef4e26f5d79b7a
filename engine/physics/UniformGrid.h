#pragma once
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

  CellRange RangeOf(const Aabb& box) const;
  void Insert(uint32_t id, CellRange range);
  void Remove(uint32_t id, CellRange range);

  /// Calls fn(id) for each id in the cells that `box` covers.
  template <class Fn>
  void ForEach(const Aabb& box, Fn&& fn) const {
    if (cols == 0 || !Overlaps(box, area)) return;
    const CellRange r = RangeOf(box);
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) {
        for (uint32_t id : cells[static_cast<size_t>(y * cols + x)]) fn(id);
      }
    }
  }

  static constexpr int kMaxCellsPerAxis = 128;
  static constexpr int kMarginCells = 2;

 private:
  int Column(float x) const;
  int Row(float y) const;

  float baseCell = 1;
  Vector2 anchor;
  float cell = 1;
  float inverseCell = 1;
  Aabb area;
  int cols = 0, rows = 0;
  std::vector<std::vector<uint32_t>> cells;
};
