/*
 * Buckets ids into square cells so that a box is looked up only among its neighbours. SetLayout
 * fixes the wanted cell side and alignment but leaves no cells; Reset must follow before ids can
 * be stored, and it drops those already held.
 */
#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

void UniformGrid::SetLayout(float size, Vector2 cellCentre) {
  baseCell = size > 0 ? size : 1.0f;
  anchor = cellCentre;
  cell = baseCell;
  inverseCell = 1 / cell;
  cols = rows = 0;
  cells.clear();
}

void UniformGrid::Reset(const Aabb& wanted) {
  cell = baseCell;
  const Vector2 size = wanted.Size();
  // The margin counts on both sides. With a base cell of 1 and a box 300 wide the span is 304; the
  // side doubles to 2 (152 cells), then 4 (76 cells), which fits.
  const float span = std::max(size.x, size.y) + 2 * kMarginCells * cell;
  while (span / cell > kMaxCellsPerAxis) cell *= 2;
  inverseCell = 1 / cell;
  // The first cell edge at or below the wanted corner less the margin, with cell edges half a
  // cell off the anchor.
  auto firstEdge = [&](float low, float centre) {
    // With cell 1, centre 0 and low 0 this gives floor(-2.5) + 0.5 = -2.5, so a cell is centred on
    // 0.
    return centre + (std::floor((low - kMarginCells * cell - centre) * inverseCell - 0.5f) + 0.5f) * cell;
  };
  area.min = {firstEdge(wanted.min.x, anchor.x), firstEdge(wanted.min.y, anchor.y)};
  cols = std::max(1, static_cast<int>(std::ceil((wanted.max.x + kMarginCells * cell - area.min.x) * inverseCell)));
  rows = std::max(1, static_cast<int>(std::ceil((wanted.max.y + kMarginCells * cell - area.min.y) * inverseCell)));
  area.max = area.min + Vector2{cols * cell, rows * cell};
  cells.assign(static_cast<size_t>(cols * rows), {});
}

bool UniformGrid::Covers(const Aabb& box) const {
  return cols > 0 && box.min.x >= area.min.x && box.min.y >= area.min.y && box.max.x <= area.max.x &&
         box.max.y <= area.max.y;
}

void UniformGrid::Insert(uint32_t id, uint32_t layerBit, CellRange r) {
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) cells[static_cast<size_t>(y * cols + x)].push_back({id, layerBit});
  }
}

// Needs the range the id was inserted with, under the same layout; other cells would keep a stale
// entry.
void UniformGrid::Remove(uint32_t id, CellRange r) {
  for (int y = r.y0; y <= r.y1; ++y) {
    for (int x = r.x0; x <= r.x1; ++x) {
      auto& bucket = cells[static_cast<size_t>(y * cols + x)];
      auto it = std::find_if(bucket.begin(), bucket.end(), [id](const Entry& e) { return e.id == id; });
      if (it == bucket.end()) continue;
      *it = bucket.back();
      bucket.pop_back();
    }
  }
}
