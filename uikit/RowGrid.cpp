/*
 * Fills columns one after the other from the top, rounding the rows per column up so that the left
 * one takes an odd row.
 */
#include "uikit/RowGrid.h"

#include "engine/ui/RectTransform.h"
#include "uikit/UISkin.h"

RowGrid RowGrid::ForScreen(Vector2 rowSize, float gap, int rowCount) {
  return {rowSize, gap, UISkin::IsWideScreen() && rowCount > 1 ? 2 : 1, rowCount};
}

// Five rows in two columns give (5 + 2 - 1) / 2 = 3 on the left, leaving 2 on the right.
int RowGrid::RowsPerColumn() const { return (rowCount + columns - 1) / columns; }

Vector2 RowGrid::Size() const {
  const float across = static_cast<float>(columns), down = static_cast<float>(RowsPerColumn());
  return {across * rowSize.x + (across - 1) * gap, down * rowSize.y + (down - 1) * gap};
}

void RowGrid::Place(RectTransform& row, int index) const {
  // An empty grid has 0 rows per column, which the divisions below must not meet.
  const int perColumn = RowsPerColumn() > 0 ? RowsPerColumn() : 1;
  const float column = static_cast<float>(index / perColumn), line = static_cast<float>(index % perColumn);
  row.SetAnchors({0, 1}, {0, 1});
  row.SetPivot({0.5f, 0.5f});
  row.SetSizeDelta(rowSize);
  row.SetAnchoredPosition({rowSize.x / 2 + column * (rowSize.x + gap), -rowSize.y / 2 - line * (rowSize.y + gap)});
}
