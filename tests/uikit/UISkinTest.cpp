#include <gtest/gtest.h>

#include "UIRootFixture.h"
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"

namespace {

class UISkinTest : public UIRootFixture {};

// A button's label keeps clear of the face's ends and stays on one line: a label too long for
// its face shrinks (the browser's wider fonts once spilled "User Agreement" past its button).
TEST_F(UISkinTest, AButtonsLabelStaysInsideItsFaceOnOneLine) {
  const UISkin::LabelledButton button =
      UISkin::AddButton(root.panelLayer, "button", {380, UISkin::kTouchSize}, {}, "User Agreement of the game");
  Canvas::ForceUpdateCanvases();
  const Rect face = RectTransform::Of(button.button.gameObject()).WorldRect();
  const Rect label = RectTransform::Of(button.label.gameObject()).WorldRect();
  const float unit = face.width / 380;
  EXPECT_GE(label.xMin() - face.xMin(), 20 * unit);
  EXPECT_GE(face.xMax() - label.xMax(), 20 * unit);
  EXPECT_EQ(button.label.Layout().lineCount, 1);
  EXPECT_FALSE(button.label.Overflows());
  EXPECT_LT(button.label.Layout().glyphs.front().size, UISkin::kButtonTextSize) << "it shrank to fit";
}

// Rows stack in one column on a tall screen and fill two columns, the first half on the left,
// on a wide one; the grid's size holds them all.
TEST_F(UISkinTest, RowsTakeOneColumnOnATallScreenAndTwoOnAWideOne) {
  for (const auto& [width, height, columns] : {std::tuple{540, 960, 1}, std::tuple{960, 540, 2}}) {
    engine.Subsystem<Screen>().SetSize(width, height);
    const RowGrid grid = RowGrid::ForScreen({400, 100}, 10, 5);
    EXPECT_EQ(grid.columns, columns);
    const Vector2 size = grid.Size();
    EXPECT_EQ(size.x, columns == 1 ? 400 : 810);
    EXPECT_EQ(size.y, columns == 1 ? 540 : 320);
    GameObject& row = scene.CreateObject("row", &root.panelLayer.transform());
    grid.Place(RectTransform::Of(row), 4);
    // The last row: at the foot of the only column, or second in the second (three go left).
    const Vector2 at = RectTransform::Of(row).anchoredPosition();
    EXPECT_EQ(at.x, columns == 1 ? 200 : 610);
    EXPECT_EQ(at.y, columns == 1 ? -490 : -160);
  }
}

}  // namespace
