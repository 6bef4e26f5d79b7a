#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace {

// One set of rectangle settings with the pixels expected on both screens. The settings are in
// canvas units, so the B corners aren't simply half the A ones where the taller canvas moves an
// anchor.
struct LayoutCase {
  std::string name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // Screen-pixel corners (lower-left, upper-right) on a 1080 × 1920 and a 540 × 1170 screen.
  Vector2 lowA, highA, lowB, highB;
};

class RectLayoutTest : public UiTest {
 protected:
  void ExpectCorners(RectTransform& rect, Vector2 low, Vector2 high, const std::string& where) {
    // Corner 0 is the lower left and corner 2 the upper right; these two fix an unrotated
    // rectangle.
    const auto corners = rect.WorldCorners();
    EXPECT_NEAR(corners[0].x, low.x, 0.01) << where;
    EXPECT_NEAR(corners[0].y, low.y, 0.01) << where;
    EXPECT_NEAR(corners[2].x, high.x, 0.01) << where;
    EXPECT_NEAR(corners[2].y, high.y, 0.01) << where;
  }
};

// On the second screen (match width) the canvas is 1080 × 2340 units at scale 0.5.
TEST_F(RectLayoutTest, AnchorsPivotAndScalerAtTwoScreenSizes) {
  // Take the top-right corner. Its pivot sits at (1080 - 20, 1920 - 30) = (1060, 1890), and the
  // size goes left and down to (960, 1840). On the second screen the canvas is 2340 high, so the
  // pivot is at (1060, 2310) units, or (530, 1155) pixels.
  const std::vector<LayoutCase> cases{
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0},
       {440, 910}, {640, 1010}, {220, 560}, {320, 610}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -30},
       {960, 1840}, {1060, 1890}, {480, 1130}, {530, 1155}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0},
       {20, 50}, {1060, 1870}, {10, 25}, {530, 1145}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 200}, {0, 10},
       {0, 10}, {1080, 210}, {0, 5}, {540, 105}},
      {"pivot at lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {10, 20},
       {550, 980}, {650, 1080}, {275, 595}, {325, 645}},
  };
  std::vector<RectTransform*> rects;
  for (const LayoutCase& c : cases) {
    rects.push_back(&MakeRect(c.name, canvasObject, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition));
  }
  engine.Subsystem<UISystem>().UpdateLayout();
  for (size_t i = 0; i < cases.size(); ++i) ExpectCorners(*rects[i], cases[i].lowA, cases[i].highA, cases[i].name + " at 1080x1920");

  screen.SetSize(540, 1170);
  engine.Subsystem<UISystem>().UpdateLayout();
  EXPECT_FLOAT_EQ(canvas.appliedScaleFactor(), 0.5f);
  for (size_t i = 0; i < cases.size(); ++i) {
    ExpectCorners(*rects[i], cases[i].lowB, cases[i].highB, cases[i].name + " at 540x1170");
    // Still in canvas units, so the halved scale must not show here.
    EXPECT_NEAR(rects[i]->anchoredPosition().x, cases[i].anchoredPosition.x, 0.01) << cases[i].name;
    EXPECT_NEAR(rects[i]->anchoredPosition().y, cases[i].anchoredPosition.y, 0.01) << cases[i].name;
  }
}

TEST_F(RectLayoutTest, MatchBlendsWidthAndHeightInLogSpace) {
  struct ScaleCase {
    int width, height;
    float match, scale;
  };
  // The last case tells a log blend from a plain average. The width ratio is 1.1111 and the height
  // ratio 1: the log blend gives their geometric mean, 1.0541, where an average would give 1.0556,
  // well beyond the tolerance.
  const std::vector<ScaleCase> cases{
      {1080, 1920, 0, 1}, {540, 960, 0, 0.5f},     {1080, 2340, 0, 1},
      {1080, 2340, 1, 2340.0f / 1920}, {1200, 1920, 1, 1}, {1200, 1920, 0.5f, std::sqrt(1200.0f / 1080)},
  };
  for (const ScaleCase& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.scale, 1e-4) << c.width << "x" << c.height << " match " << c.match;
  }
  screen.SetSize(1080, 2340);
  scaler.matchWidthOrHeight = 1;
  engine.Subsystem<UISystem>().UpdateLayout();
  // Matching height fixes the canvas at 1920 units high, and the scale of 1.21875 leaves about
  // 886.15 units of width.
  EXPECT_NEAR(canvas.rectTransform().Size().x, 1080 * 1920.0f / 2340, 0.01);
  EXPECT_NEAR(canvas.rectTransform().Size().y, 1920, 0.01);
}

TEST_F(RectLayoutTest, HeadlessFramesKeepCanvasesFittedForCodeThatReadsPositions) {
  // A board marker at the top-right of the area left free, read as screen pixels.
  RectTransform& marker = MakeRect("screenTR", canvasObject, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -300});
  // Read before any frame or layout call: the setters in MakeRect have already placed it.
  EXPECT_FLOAT_EQ(marker.transform().position().x, 1040);
  screen.SetSize(720, 1280);
  // The frame alone must refit the canvas. The scale is 720 / 1080 = 2/3, which puts the marker at
  // x 693.33 and y 1080.
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(marker.transform().position().x, 720 - 40 * (720 / 1080.0f));
  EXPECT_FLOAT_EQ(marker.transform().position().y, 1280 - 300 * (720 / 1080.0f));
  scaler.matchWidthOrHeight = 1;  // as a start-up component may decide
  // Refits without waiting for a frame. Both ratios are 2/3 on this screen, so the marker keeps
  // its x of 693.33 when the match moves to height.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(marker.transform().position().x, 720 - 40 * (1280 / 1920.0f));
}

TEST_F(RectLayoutTest, NestedStretchFollowsParentResizeAndMovedPositionIsKept) {
  RectTransform& panel = MakeRect("panel", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  RectTransform& header = MakeRect("header", panel.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 80});
  header.transform().SetLocalPosition(header.transform().localPosition() + Vector3{15, 0, 0});  // as a tween would
  panel.SetSizeDelta({600, 500});
  EXPECT_FLOAT_EQ(header.Size().x, 600);
  EXPECT_FLOAT_EQ(header.anchoredPosition().x, 15);
  EXPECT_FLOAT_EQ(header.transform().localPosition().y, 250);
}

// Four levels deep, each laid out against the one above, plus a rectangle that only the
// per-frame layout sees arrive (placed through its transform, no setter): it must be taken in
// at the frame it arrives so the later resize keeps its anchored position.
TEST_F(RectLayoutTest, DeepTreeAndLateArrivalFollowAScreenResize) {
  RectTransform& panel = MakeRect("panel", canvasObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100});
  RectTransform& bar = MakeRect("bar", panel.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 200});
  RectTransform& button = MakeRect("button", bar.gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {80, 80}, {-10, 0});
  RectTransform& icon = MakeRect("icon", button.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20});
  // A column standing on the bottom edge: its centre rises as the canvas grows taller.
  RectTransform& column = MakeRect("column", canvasObject, {0, 0}, {1, 1}, {0.5f, 0}, {-100, -100});
  RectTransform& late = RectTransform::Of(scene.CreateObject("late", &column.transform()));
  late.transform().SetLocalPosition({0, 960, 0});
  engine.Subsystem<UISystem>().UpdateLayout();
  ExpectCorners(panel, {50, 50}, {1030, 1870}, "panel at 1080x1920");
  ExpectCorners(bar, {50, 1670}, {1030, 1870}, "bar at 1080x1920");
  ExpectCorners(button, {940, 1730}, {1020, 1810}, "button at 1080x1920");
  ExpectCorners(icon, {950, 1740}, {1010, 1800}, "icon at 1080x1920");
  ExpectCorners(late, {490, 910}, {590, 1010}, "late arrival at 1080x1920");

  screen.SetSize(540, 1170);
  engine.Subsystem<UISystem>().UpdateLayout();
  ExpectCorners(panel, {25, 25}, {515, 1145}, "panel at 540x1170");
  ExpectCorners(bar, {25, 1045}, {515, 1145}, "bar at 540x1170");
  ExpectCorners(button, {470, 1075}, {510, 1115}, "button at 540x1170");
  ExpectCorners(icon, {475, 1080}, {505, 1110}, "icon at 540x1170");
  ExpectCorners(late, {245, 560}, {295, 610}, "late arrival at 540x1170");
  EXPECT_FLOAT_EQ(late.anchoredPosition().y, 50);
}

// Laid-out rectangles answer from the last layout; each way a rectangle's parent can change
// under it must still reach it and its subtree: the parent's setters at once, a new parent
// and a parent losing its rectangle at the next frame, and reads in between see the change.
TEST_F(RectLayoutTest, LaidOutRectanglesFollowEveryChangeAboveThem) {
  RectTransform& left = MakeRect("left", canvasObject, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0});
  RectTransform& right = MakeRect("right", canvasObject, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, -400});
  RectTransform& panel = MakeRect("panel", left.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40});
  RectTransform& bar = MakeRect("bar", panel.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, -10});
  RectTransform& dot = MakeRect("dot", bar.gameObject(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {20, 20}, {-30, 30});
  engine.Frame(0.1);
  ExpectCorners(dot, {480, 1810}, {500, 1830}, "dot in the left half");

  left.SetAnchorMax({0.25f, 1});  // an ancestor's anchors: the subtree follows at once
  ExpectCorners(dot, {210, 1810}, {230, 1830}, "dot after the left column narrowed");
  EXPECT_FLOAT_EQ(bar.Size().x, 230);

  panel.transform().SetParent(&right.transform(), false);  // a new parent: seen before the frame
  EXPECT_FLOAT_EQ(panel.Size().y, 1480);
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(bar.anchoredPosition().y, -10);
  EXPECT_FLOAT_EQ(dot.anchoredPosition().x, -30);
  ExpectCorners(dot, {1020, 1610}, {1040, 1630}, "dot in the right column");
  const Rect before = dot.WorldRect();
  right.SetSizeDelta({0, -200});  // the new parent grows: the subtree keeps its anchored places
  EXPECT_FLOAT_EQ(dot.WorldRect().y, before.y + 100);
  EXPECT_FLOAT_EQ(dot.anchoredPosition().y, 30);

  engine.Destroy(static_cast<Component&>(panel));  // the bar's parent loses its rectangle

  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(bar.Size().x, 0);
  EXPECT_FLOAT_EQ(bar.anchoredPosition().y, -10);
  EXPECT_FLOAT_EQ(dot.anchoredPosition().x, -30);

  scaler.uiScaleMode = ScaleMode::ConstantPixelSize;  // the canvas scale: its tree follows
  scaler.scaleFactor = 2;
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(right.Size().y, 960 - 200);
  EXPECT_FLOAT_EQ(right.WorldRect().height, 1920 - 400);
}

TEST_F(RectLayoutTest, SiblingOrderMovesWithoutLifecycleCalls) {
  // Counts lifecycle calls, so a reorder done by removing and adding the object again would show
  // up.
  struct Counter : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  RectTransform& a = MakeRect("a", canvasObject, {}, {}, {}, {});
  RectTransform& b = MakeRect("b", canvasObject, {}, {}, {}, {});
  RectTransform& c = MakeRect("c", canvasObject, {}, {}, {}, {});
  Counter& counter = a.gameObject().AddComponent<Counter>();
  a.SetAsLastSibling();
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  // The order went from a, b, c to b, c, a and is now c, b, a.
  c.SetAsFirstSibling();
  EXPECT_EQ(c.GetSiblingIndex(), 0);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  canvasObject.SetActive(false);
  // Taken after hiding, which may itself disable the component, so the later check sees only what
  // the reorder does.
  const int disablesWhileHidden = counter.disables;
  a.SetSiblingIndex(0);
  EXPECT_EQ(a.GetSiblingIndex(), 0);
  EXPECT_FALSE(a.gameObject().activeInHierarchy());
  EXPECT_EQ(counter.disables, disablesWhileHidden);
  EXPECT_EQ(counter.enables, 1);
}

}  // namespace
