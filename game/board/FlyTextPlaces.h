#pragma once
#include <vector>

#include "engine/core/Math.h"

class LightBoard;

/// Where one exit's floating number shows: its centre rises from `start` to `end` over its life;
/// the text keeps to `maxWidth` at its rest size. World units.
struct FlyTextPlace {
  Vector3 start;
  Vector3 end;
  float maxWidth = 0;
  float fontSize = 0;  ///< of the text at its rest size
};

/// One place for a floating number at each exit of the board, where a grid line meets an edge:
/// inside the frame, in the strip between the edge and the props (above the light sources on the
/// bottom edge; beside the edge also over the props' outer corners, above their labels), so that
/// numbers never cover each other, a prop's label or anything outside the board. Laid out from the board's geometry; a number's tallest size (at the top of its pop)
/// decides how far it can rise in its strip.
class FlyTextPlaces {
 public:
  /// Lays the places out for `board`, for numbers that grow to `peakScale` of their rest size
  /// at most, drawn in a font whose lines are `lineHeight` of its size; with `still` they do not
  /// rise. Nothing before the board has its cells.
  void Layout(const LightBoard& board, float peakScale, float lineHeight, bool still);
  bool empty() const { return places.empty(); }
  /// The exit a beam leaving at `position` passes: the edge nearest to it, at the grid line
  /// nearest along that edge. -1 before the layout.
  int ExitAt(Vector3 position) const;
  const FlyTextPlace& operator[](int exit) const { return places[static_cast<size_t>(exit)]; }
  int size() const { return static_cast<int>(places.size()); }

 private:
  std::vector<FlyTextPlace> places;  // top lanes, bottom lanes, left rows, right rows
  int lanes = 0;                     // grid lines meeting the top and bottom edges
  int rows = 0;                      // grid lines meeting the left and right edges
  float left = 0, right = 0, top = 0, bottom = 0, cell = 0;
};
