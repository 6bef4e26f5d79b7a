/*
 * Checks the geometry of the board: slots, light sources, tray, edges and the order in which
 * sources take their places. Nearly all expected positions come from two measured values, the cell
 * width and the y of the top edge, so the same formulas hold for each screen. The field is six
 * cells square and hangs from the top edge, with the three tray rows below it. The layout suite
 * sets the screen size before StartGame because the board is laid out during start-up.
 */
#include <algorithm>

#include "BoardFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardBoundary.h"
#include "game/board/GameCamera.h"
#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"
#include "game/board/LightSource.h"
#include "game/core/BeamoraTool.h"

namespace board_test {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  float cameraSize;
  bool heightLimited;  ///< the free area is relatively short: cell = height / 10
  // GoogleTest finds this friend through its argument type and prints the case's name instead of
  // its raw bytes.
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class LightBoardLayout : public BoardTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LightBoardLayout, GridTrayAndPositionsFollowTheFreeArea) {
  const ScreenCase& screen = GetParam();
  engine.Subsystem<Screen>().SetSize(screen.width, screen.height);
  StartGame();
  EXPECT_NEAR(GameCamera::Instance().CameraSize(), screen.cameraSize, 0.01f);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, GameCamera::Instance().CameraSize());

  const LightBoard& b = *board;
  const float c = Cell(), T = Top();
  // Six columns have to fit the width and ten cells the height, so the tighter of the two sets the
  // square cell.
  EXPECT_FLOAT_EQ(c, std::min(b.width / 6, b.height / 10));
  // Compares floats exactly, which relies on the cell being this very quotient and not a value
  // computed another way.
  EXPECT_EQ(c == b.height / 10, screen.heightLimited);
  EXPECT_FLOAT_EQ(b.cellHeight, c);
  EXPECT_FLOAT_EQ(b.bottomPropSlotSize.x, 0.9f * c);
  // The corners stand 0.2 inside the markers' world points.
  const Vector3 markerTL = Camera::Main()->ScreenToWorldPoint(b.screenTL->position());
  EXPECT_NEAR(b.boardTL->position().x, markerTL.x + 0.2f, 1e-4f);
  EXPECT_NEAR(T, markerTL.y - 0.2f, 1e-4f);

  ASSERT_EQ(b.lightSourcePosList.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // Five places from -2 to 2 cells, on the line six cells down where the bottom edge lies.
    EXPECT_NEAR(b.lightSourcePosList[i].x, (i - 2) * c, 1e-4f);
    EXPECT_NEAR(b.lightSourcePosList[i].y, T - 6 * c, 1e-4f);
  }
  ASSERT_EQ(b.topSlotPosList.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    // The slots sit on the inner crossings of the grid, row by row. Index 7 has column 7 % 5 - 2 =
    // 0 and row 7 / 5 + 1 = 2, so it lies in the middle, two cells below the top.
    EXPECT_NEAR(b.topSlotPosList[i].x, b.centerPos.x + (i % 5 - 2) * c, 1e-4f) << i;
    EXPECT_NEAR(b.topSlotPosList[i].y, T - (i / 5 + 1) * c, 1e-4f) << i;
  }
  ASSERT_EQ(b.bottomSlotPosList.size(), 18u);
  for (int i = 0; i < 18; ++i) {
    EXPECT_NEAR(b.bottomSlotPosList[i].x, (i % 6 - 2.5f) * c, 1e-4f) << i;
    // i / 6 is an integer division that gives the tray row 0 to 2. Index 7 lies in row 1 at 7.8
    // cells below the top, and its x is (1 - 2.5) = -1.5 cells.
    EXPECT_NEAR(b.bottomSlotPosList[i].y, T - (6.8f + i / 6) * c, 1e-4f) << i;
  }
  EXPECT_NEAR(b.propBgSp->transform().position().y, T - 7.8f * c, 1e-4f);
  EXPECT_NEAR(b.propBgSp->size.x, 6 * c + 0.1f, 1e-4f);
  EXPECT_NEAR(b.propBgSp->size.y, 3 * c + 0.1f, 1e-4f);
  // The tray fits in the free area.
  EXPECT_GE(T - 9.3f * c, b.boardBL->position().y - 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LightBoardLayout,
                         ::testing::Values(ScreenCase{"Phone", 1080, 1920, 9, true},
                                           ScreenCase{"Tablet", 1536, 2048, 5, true},
                                           ScreenCase{"VeryTall", 1080, 3400, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, EdgesLieOnTheGridWithTheirLayers) {
  StartGame();
  const float c = Cell(), T = Top();
  std::vector<const BoardBoundary*> edges;
  for (Transform* child : board->boundaryRoot->children()) {
    edges.push_back(child->gameObject().GetComponent<BoardBoundary>());
  }
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(board->lineRoot->childCount(), 10);
  const int bottomLayer = PhysicsLayers::LayerFromName("Boundary1");
  const int otherLayer = PhysicsLayers::LayerFromName("Boundary2");
  int bottoms = 0;
  for (const BoardBoundary* edge : edges) {
    const Vector3 p = edge->transform().position();
    const bool horizontal = edge->bc2d->size().x > edge->bc2d->size().y;
    EXPECT_EQ(edge->spriteR->size, edge->bc2d->size());
    EXPECT_EQ(edge->spriteR->drawMode, SpriteDrawMode::Sliced);
    if (horizontal) {
      EXPECT_NEAR(edge->bc2d->size().x, 6 * c, 1e-4f);
      EXPECT_FLOAT_EQ(edge->bc2d->size().y, 0.02f);
    } else {
      EXPECT_NEAR(std::abs(p.x), 3 * c, 1e-4f);
      EXPECT_NEAR(p.y, T - 3 * c, 1e-4f);
    }
    // The bottom edge is recognised by its place, six cells below the top, and it alone has the
    // first layer.
    const bool bottom = horizontal && std::abs(p.y - (T - 6 * c)) < 1e-4f;
    bottoms += bottom;
    EXPECT_EQ(edge->gameObject().layer, bottom ? bottomLayer : otherLayer);
  }
  // Needed because a misplaced bottom edge would pass the loop as an ordinary edge if it had the
  // other layer.
  EXPECT_EQ(bottoms, 1);
  // On a phone the cell is limited by the height, so the side edges stand inside the corners.
  EXPECT_LT(board->boardTL->position().x, -3 * c);
}

TEST_F(BoardTest, LightSourcesFillFromTheMiddleOutward) {
  StartGame();
  const float c = Cell();
  // StartGame has already made the first source, so the numbering goes on from 2.
  for (int n = 2; n <= 5; ++n) gamePlay->AddLightSource(n);
  std::vector<float> xs;
  for (const LightSource* source : gamePlay->sourceList) xs.push_back(source->transform().position().x / c);
  ASSERT_EQ(xs.size(), 5u);
  // In units of cells: the middle first, then left before right at each distance.
  const float expected[] = {0, -1, 1, -2, 2};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f);
  // Numbers outside 1 to 5 fall back to index 0.
  EXPECT_EQ(BeamoraTool::GetLightSourcePosIndex(0), 0);
  EXPECT_EQ(BeamoraTool::GetLightSourcePosIndex(6), 0);
}

}  // namespace
}  // namespace board_test
