/*
 * Runs the game's main screen at a range of window sizes and checks that it stays usable at each.
 * Two kinds of layout are brought into the same screen pixels: the board and tray through the main
 * camera, the interface through its RectTransforms. MainScreen gathers both into one list of named
 * rectangles, which the test checks against the window and pairwise for overlap, nested objects
 * aside. It then drags a prop from tray to board with injected pointer events. The window size and
 * the stored tray are set before StartGame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/LightBoard.h"
#include "game/board/PropSlot.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"

namespace game_ui_test {
namespace {

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// letters, digits and underscores.
struct WindowShape {
  const char* name;
  int width, height;
};

// From a tall 9 : 21 phone to a 16 : 9 landscape window.
constexpr WindowShape kShapes[] = {{"9x21", 540, 1260}, {"9x16", 540, 960},   {"3x4", 720, 960},
                                   {"1x1", 800, 800},   {"4x3", 960, 720},    {"16x9", 1280, 720},
                                   {"phone", 1080, 2400}, {"landscape", 960, 540}};

// Something the player sees on the main screen, with its rectangle in screen pixels.
struct Piece {
  std::string name;
  Rect rect;
  const GameObject* object = nullptr;  // none for the board and the tray
};

// Smallest rectangle covering both, any gap included: spans 0 to 10 and 20 to 30 give 0 to 30.
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, int width, int height) {
  return inner.xMin() >= -0.5f && inner.yMin() >= -0.5f && inner.xMax() <= width + 0.5f && inner.yMax() <= height + 0.5f;
}

// The walk starts at the parent, so an object is not its own ancestor, and a null object gives
// false.
bool IsAncestor(const GameObject* ancestor, const GameObject* object) {
  for (const Transform* t = object ? object->transform().parent() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == ancestor) return true;
  }
  return false;
}

class WindowShapeTest : public GameUITest, public testing::WithParamInterface<WindowShape> {
 protected:
  // The cells of a row of slots as the camera shows them.
  static Rect SlotsRect(const std::vector<PropSlot*>& slots) {
    const Camera& camera = *Camera::Main();
    const float half = LightBoard::Instance().cellWidth / 2;
    Rect all{};
    // The first cell replaces the default Rect instead of being merged with it, which would
    // stretch the result to the default's corner. An empty row returns that default.
    bool first = true;
    for (const PropSlot* slot : slots) {
      const Vector3 at = slot->transform().position();
      // A slot's position is the centre of its cell, so two opposite corners lie half a cell away;
      // their projected difference is the size in pixels.
      const Vector2 low = camera.WorldToScreenPoint({at.x - half, at.y - half, 0}).XY();
      const Vector2 high = camera.WorldToScreenPoint({at.x + half, at.y + half, 0}).XY();
      const Rect cell{low.x, low.y, high.x - low.x, high.y - low.y};
      all = first ? cell : Union(all, cell);
      first = false;
    }
    return all;
  }

  // The board's cells, edge to edge: centred on x = 0, hanging from its top-left corner.
  static Rect BoardRect() {
    const Camera& camera = *Camera::Main();
    const LightBoard& board = LightBoard::Instance();
    const float top = board.boardTL->position().y;
    const float halfWidth = board.cellWidth * static_cast<float>(board.xCount) / 2;
    // Cells are square, so cellWidth also gives the row height.
    const float bottom = top - board.cellWidth * static_cast<float>(board.yCount);
    const Vector2 low = camera.WorldToScreenPoint({-halfWidth, bottom, 0}).XY();
    const Vector2 high = camera.WorldToScreenPoint({halfWidth, top, 0}).XY();
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  static Rect ScreenRect(const GameObject& object) { return object.GetComponent<RectTransform>()->WorldRect(); }

  // The board, the tray, every button of the main screen and its gold and level texts.
  std::vector<Piece> MainScreen() {
    // Brings the interface layout up to date, since the rectangles below are read straight away.
    Canvas::ForceUpdateCanvases();
    std::vector<Piece> pieces{{"board", BoardRect()}, {"tray", SlotsRect(gamePlay->bottomPropSlotList)}};
    BMMainPanel& main = *panels->bmMainPanel;
    // The walk below collects buttons only, so the two texts are added by hand.
    pieces.push_back({"goldCount", ScreenRect(main.goldCount->gameObject()), &main.goldCount->gameObject()});
    pieces.push_back({"levelText", ScreenRect(main.levelText->gameObject()), &main.levelText->gameObject()});
    std::vector<Transform*> open{&main.transform()};
    while (!open.empty()) {
      Transform* node = open.back();
      open.pop_back();
      // Skipping before the children are pushed drops the whole hidden subtree. A disabled button
      // on an active object is left out too, but its children are still visited.
      if (!node->gameObject().activeInHierarchy()) continue;
      if (const Button* button = node->gameObject().GetComponent<Button>(); button && button->isActiveAndEnabled()) {
        pieces.push_back({node->gameObject().name(), ScreenRect(node->gameObject()), &node->gameObject()});
      }
      for (Transform* child : node->children()) open.push_back(child);
    }
    return pieces;
  }

  // Drags the tray's first prop onto the middle of the board with the pointer.
  void DragTrayToBoard(PropSlot& from, PropSlot& to) {
    const Camera& camera = *Camera::Main();
    EventSystem& events = engine.Subsystem<EventSystem>();
    const Vector2 start = camera.WorldToScreenPoint(from.curProp->transform().position()).XY();
    const Vector2 end = camera.WorldToScreenPoint(to.transform().position()).XY();
    events.Inject(PointerEvent{PointerAction::Down, 0, start});
    // A frame after each event lets the press and every move be handled separately.
    Play(kFrame);
    for (int step = 1; step <= 10; ++step) {
      // Steps cover tenths of the way, so the tenth lands exactly on the end point, where the
      // pointer is released.
      events.Inject(PointerEvent{PointerAction::Move, 0, start + (end - start) * (static_cast<float>(step) / 10)});
      Play(kFrame);
    }
    events.Inject(PointerEvent{PointerAction::Up, 0, end});
    Play(0.3);
  }
};

TEST_P(WindowShapeTest, TheMainScreenFitsWithoutOverlapAndADragFromTheTrayLands) {
  const WindowShape shape = GetParam();
  engine.Subsystem<Screen>().SetSize(shape.width, shape.height);
  engine.Prefs().SetString("bottomSlotInfo", "0,101,1|");
  StartGame();
  QuietBoard();
  Play(0.5);

  const std::vector<Piece> pieces = MainScreen();
  // Guards against passing on a nearly empty list: beyond the board, the tray and two texts, at
  // least six buttons must be found.
  ASSERT_GE(pieces.size(), 10u);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& a = pieces[i];
    EXPECT_TRUE(Inside(a.rect, shape.width, shape.height)) << a.name << " leaves the screen";
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& b = pieces[j];
      // A child normally lies within its parent, so such pairs are not compared. The board and
      // tray have no object and are therefore compared with everything.
      if (a.object && b.object && (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object))) continue;
      EXPECT_FALSE(Overlaps(a.rect, b.rect)) << a.name << " overlaps " << b.name;
    }
  }

  PropSlot& from = *gamePlay->bottomPropSlotList.at(0);
  PropSlot& to = *gamePlay->topPropSlotList.at(12);
  // Has to stop the test here, because the drag reads the position of this slot's prop.
  ASSERT_FALSE(from.IsEmpty());
  DragTrayToBoard(from, to);
  EXPECT_FALSE(to.IsEmpty()) << "the drag did not land on the board";
  EXPECT_TRUE(from.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_ui_test
