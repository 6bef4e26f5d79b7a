#include "game/board/FlyTextPlaces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Rect.h"
#include "game/board/LightBoard.h"

namespace {

// Fractions of a cell.
constexpr float kEm = 0.3f;              // a number's font size at rest, before it is fitted to its strip
constexpr float kMargin = 0.03f;         // kept from the edges, the props and the light sources
constexpr float kLaneGap = 0.07f;        // kept by a top or bottom number from its lane's neighbours, each side
constexpr float kLightSourceReach = 0.18f;  // how far the light sources' art rises above the bottom edge
constexpr float kRise = 0.12f;           // how far a number rises over its life, where its strip allows
constexpr float kSmallestEm = 0.16f;     // a strip too low for kEm gets numbers no smaller than this
// A side strip is narrow, so its numbers also take the upper outer corner of the props beside
// it: above the row's line (the labels sit below it) and short of the props' symbols.
constexpr float kCornerReach = 0.22f;

// World units of font size per world unit of text height: TextMesh's characterSize of 0.1.
constexpr float kFontUnitsPerWorldUnit = 100;

// A number's path in `box`: centred across, rising in the middle as far as its height leaves
// room for (up to kRise cells), with a font that fits the box's height at the top of its pop.
FlyTextPlace PlaceIn(const Rect& box, float cell, float peakScale, float lineHeight, bool still) {
  const float tallest = lineHeight * peakScale;  // height per world unit of em at the pop's top
  const float em = std::clamp(box.height / tallest, kSmallestEm * cell, kEm * cell);
  const float rise = still ? 0 : std::clamp(box.height - em * tallest, 0.0f, kRise * cell);
  const float x = box.x + box.width / 2, middle = box.y + box.height / 2;
  FlyTextPlace place;
  place.start = {x, middle - rise / 2, 0};
  place.end = {x, middle + rise / 2, 0};
  place.maxWidth = box.width / peakScale;
  place.fontSize = em * kFontUnitsPerWorldUnit;
  return place;
}

}  // namespace

void FlyTextPlaces::Layout(const LightBoard& board, float peakScale, float lineHeight, bool still) {
  places.clear();
  cell = board.cellWidth;
  if (cell <= 0 || !board.boardTL) return;
  lanes = board.xCount - 1;
  rows = board.yCount - 1;
  left = board.centerPos.x - cell * static_cast<float>(board.xCount) / 2;
  right = left + cell * static_cast<float>(board.xCount);
  top = board.boardTL->position().y;
  bottom = top - cell * static_cast<float>(board.yCount);
  // The strip between an edge and the props on the grid lines next to it.
  const float propReach = 0.45f * board.bottomPropSlotSize.y;
  const float strip = cell - propReach;
  const float margin = kMargin * cell;
  const float laneWidth = cell * (1 - 2 * kLaneGap);
  const float topStripBottom = top - strip + margin;
  const float bottomStripBottom = bottom + kLightSourceReach * cell + margin;
  const float bottomStripTop = bottom + strip - margin;
  for (int lane = 0; lane < lanes; ++lane) {
    const float x = left + cell * static_cast<float>(lane + 1);
    places.push_back(PlaceIn({x - laneWidth / 2, topStripBottom, laneWidth, top - margin - topStripBottom}, cell,
                             peakScale, lineHeight, still));
  }
  for (int lane = 0; lane < lanes; ++lane) {
    const float x = left + cell * static_cast<float>(lane + 1);
    places.push_back(PlaceIn({x - laneWidth / 2, bottomStripBottom, laneWidth, bottomStripTop - bottomStripBottom},
                             cell, peakScale, lineHeight, still));
  }
  // A side number keeps above its row's line, below the next row's props and between the top
  // and bottom strips.
  const float sideWidth = strip + kCornerReach * cell - 2 * margin;
  for (const float sideLeft : {left + margin, right - margin - sideWidth}) {
    for (int row = 0; row < rows; ++row) {
      const float y = top - cell * static_cast<float>(row + 1);
      const float low = y + margin;
      const float high = std::min(y + cell - propReach - margin, top - strip);
      places.push_back(PlaceIn({sideLeft, low, sideWidth, high - low}, cell, peakScale, lineHeight, still));
    }
  }
}

int FlyTextPlaces::ExitAt(Vector3 position) const {
  if (places.empty()) return -1;
  const auto nearest = [this](float offset, int count) {
    return std::clamp(static_cast<int>(std::lround(offset / cell)) - 1, 0, count - 1);
  };
  const float toTop = std::abs(top - position.y), toBottom = std::abs(position.y - bottom);
  const float toLeft = std::abs(position.x - left), toRight = std::abs(right - position.x);
  const float closest = std::min({toTop, toBottom, toLeft, toRight});
  if (closest == toTop) return nearest(position.x - left, lanes);
  if (closest == toBottom) return lanes + nearest(position.x - left, lanes);
  if (closest == toLeft) return 2 * lanes + nearest(top - position.y, rows);
  return 2 * lanes + rows + nearest(top - position.y, rows);
}
