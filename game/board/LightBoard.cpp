/*
 * Turns four screen markers into a square grid in world space, creates its edges and lines, and
 * records where light sources and slots go. InitNodePos drives the steps in a fixed order:
 * corners, cell size, edges and lines, tray, then slots. InitBoardLine also sets the tray position
 * that the tray and bottom-slot steps read. The position lists are appended to and not cleared, so
 * the layout must run once per instance.
 */
#include "game/board/LightBoard.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Util.h"
#include "game/board/BoardBoundary.h"

namespace {

// Four extra cell heights below the grid hold the tray.
constexpr int kTrayReserve = 4;
// Height of the tray sprite in cells, smaller than the four reserved, so some space stays free
// around it.
constexpr float kTrayRows = 3;
constexpr int kTopColumns = 5;
constexpr int kTopRows = 5;
constexpr int kBottomColumns = 6;
constexpr int kBottomRows = 3;

}  // namespace

bool LightBoard::PlaceCorners() {
  const Camera* camera = Camera::Main();
  Transform* markers[] = {screenTL, screenTR, screenBL, screenBR};
  Transform* corners[] = {boardTL, boardTR, boardBL, boardBR};
  // All links are checked before any corner moves, so a failed check leaves the scene untouched
  // and the position lists empty.
  if (!camera || std::count(std::begin(markers), std::end(markers), nullptr) ||
      std::count(std::begin(corners), std::end(corners), nullptr)) {
    Log::Error("the board needs a camera, four screen markers and four corner nodes; no board laid out");
    return false;
  }
  // Insets point inward from each corner; z only keeps the nodes in front of the camera.
  const Vector3 insets[] = {{offsetX, -offsetY, 100}, {-offsetX, -offsetY, 100}, {offsetX, offsetY, 100},
                            {-offsetX, offsetY, 100}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 screen = markers[i]->position();
    corners[i]->SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, 0}) + insets[i]);
  }
  return true;
}

void LightBoard::InitNodePos() {
  if (!PlaceCorners()) return;
  const Vector3 tl = boardTL->position(), tr = boardTR->position(), bl = boardBL->position();
  width = tr.x - tl.x;
  height = tl.y - bl.y;
  // The smaller ratio keeps the cells square and lets both directions fit. With 6 by 6 cells, a
  // width of 6 and a height of 12, it is min(6 / 6, 12 / 10) = 1.
  const float c = std::min(width / static_cast<float>(xCount), height / static_cast<float>(yCount + kTrayReserve));
  cellWidth = c;
  cellHeight = c;
  hSize = {c * static_cast<float>(xCount), 0.02f};
  vSize = {0.02f, c * static_cast<float>(yCount)};
  centerPos = {(tl.x + tr.x) / 2, (tl.y + bl.y) / 2, 0};
  // Corners that coincide or cross give a size of zero or less, which is kept from the physics
  // world.
  if (c > 0) Engine::Get().Subsystem<PhysicsWorld>().SetCellSize(c);
  InitBoardLine();
  InitPropBackground();
  InitTopPropPosList();
  InitBottomPropPosList();
}

void LightBoard::AddBoundary(Vector3 position, Vector2 size, bool isBottom) {
  BoardBoundary* boundary = Util::CreateItem<BoardBoundary>(boundaryPrefab, boundaryRoot);
  if (!boundary) {
    Log::Error("the boundary template has no BoardBoundary");
    return;
  }
  boundary->transform().SetPosition(position);
  boundary->InitSize(size, isBottom);
}

void LightBoard::AddLine(Vector3 position, Vector2 size) {
  SpriteRenderer* line = Util::CreateItem<SpriteRenderer>(linePrefab, lineRoot);
  if (!line) {
    Log::Error("the line template has no SpriteRenderer");
    return;
  }
  line->transform().SetPosition(position);
  line->drawMode = SpriteDrawMode::Sliced;
  line->size = size;
}

void LightBoard::InitBoardLine() {
  const float c = cellWidth;
  const float top = boardTL->position().y;
  const float rows = static_cast<float>(yCount), columns = static_cast<float>(xCount);
  // The inclusive bound draws one more line than there are rows: 6 rows give 2 edges and 5 inner
  // lines.
  for (int i = 0; i <= yCount; ++i) {
    const Vector3 position{0, top - c * static_cast<float>(i), 0};
    if (i == 0) {
      AddBoundary(position, hSize, false);
    } else if (i == yCount) {
      AddBoundary(position, hSize, true);
      // The tray's centre lies 1.8 cells below the grid. At 3 cells high it spans about 0.3 to 3.3
      // cells below, inside the 4 reserved.
      propBgSpPos = {0, top - c * rows - 1.8f * c, 0};
    } else {
      AddLine(position, hSize);
    }
  }
  for (int i = 0; i <= xCount; ++i) {
    // Shifting by half the board centres the columns on x = 0: 6 columns of size 1 run from -3 to
    // 3.
    const float x = c * static_cast<float>(i) - c * columns / 2;
    const Vector3 position{x, top - c * rows / 2, 0};
    if (i == 0 || i == xCount) {
      AddBoundary(position, vSize, false);
    } else {
      AddLine(position, vSize);
      // Sources sit at the foot of the inner vertical lines, not in the middle of cells; 6 columns
      // give 5 sources.
      lightSourcePosList.push_back({x, top - c * rows, 0});
    }
  }
}

void LightBoard::InitPropBackground() {
  const float c = cellWidth;
  if (propBgSp) {
    propBgSp->drawMode = SpriteDrawMode::Sliced;
    propBgSp->size = {c * static_cast<float>(xCount) + 0.1f, c * kTrayRows + 0.1f};
    propBgSp->transform().SetPosition(propBgSpPos);
  }
  bottomPropSlotSize = {0.9f * c, 0.9f * c};
}

void LightBoard::InitTopPropPosList() {
  const float c = cellWidth;
  // Two cells left of the centre balances five columns, and one cell down puts the first row on
  // the first inner horizontal line.
  const Vector3 start{centerPos.x - 2 * c, boardTL->position().y - c, 0};
  for (int i = 0; i < kTopRows; ++i) {
    for (int j = 0; j < kTopColumns; ++j) {
      topSlotPosList.push_back(start + Vector3{c * static_cast<float>(j), -c * static_cast<float>(i), 0});
    }
  }
}

void LightBoard::InitBottomPropPosList() {
  const float c = cellWidth;
  // Reads the sprite's position when there is one, so InitPropBackground must have moved it first.
  const Vector3 tray = propBgSp ? propBgSp->transform().position() : propBgSpPos;
  // Six columns run from -2.5 to 2.5 cells around the tray's centre, and three rows from one cell
  // above to one below.
  const Vector3 start{tray.x - 2.5f * c, tray.y + c, 0};
  for (int i = 0; i < kBottomRows; ++i) {
    for (int j = 0; j < kBottomColumns; ++j) {
      bottomSlotPosList.push_back(start + Vector3{c * static_cast<float>(j), -c * static_cast<float>(i), 0});
    }
  }
}
