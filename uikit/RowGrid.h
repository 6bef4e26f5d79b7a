#pragma once
#include "engine/core/Math.h"

class RectTransform;

/// Where a pop-up's rows go on the current screen: one rule for every panel of the game. A tall
/// screen stacks them in one column; a wide one (as wide as tall, or wider) sets them in two
/// columns side by side, the first half down the left, because one tall column fitted into a
/// landscape window would shrink its text below reading size. Sizes are canvas units.
struct RowGrid {
  Vector2 rowSize;
  float gap = 0;     ///< between two rows, and between the two columns
  int columns = 1;
  int rowCount = 0;  ///< the rows the grid has room for

  /// The grid for `rowCount` rows of `rowSize` on the current screen.
  static RowGrid ForScreen(Vector2 rowSize, float gap, int rowCount);
  /// Rows in one column.
  int RowsPerColumn() const;
  /// The area the rows take.
  Vector2 Size() const;
  /// Gives row `index` its size and its place from the top left corner of its parent, which
  /// covers the grid's area.
  void Place(RectTransform& row, int index) const;
};
