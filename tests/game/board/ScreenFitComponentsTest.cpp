/*
 * Runs the two screen-fitting components inside a real engine and looks at what they have done to
 * the scene after one frame. Each test sets the screen or canvas size first, adds the component,
 * then calls Frame once and reads the scaler or rectangle back. The fitting arithmetic is
 * exercised here only through its effect on the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BackgroundFitter.h"
#include "game/board/UICanvasScaler.h"

namespace {

struct MatchCase {
  const char* name;
  int width, height;
  float match;  ///< 0.5 is the configured value, kept on a square screen
  friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasMatchOnStart : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CanvasMatchOnStart, FollowsTheScreenShape) {
  const MatchCase& c = GetParam();
  Engine engine;
  engine.Subsystem<Screen>().SetSize(c.width, c.height);
  GameObject& canvas = engine.LoadScene("UI").CreateObject("UIRootCanvas");
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  // Starting from 0.5, a value different from both 0 and 1, lets the square case show that the
  // setting was left alone.
  scaler.matchWidthOrHeight = 0.5f;
  RectTransform::Of(canvas).SetSize({1080, 1920});
  auto& fitter = canvas.AddComponent<UICanvasScaler>();
  // The screen size, the canvas size and the scaler must all be in place before this call, since
  // the expected match is checked after a single frame.
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
  // The fitter reports the size of the canvas rectangle, which is the same for each case whatever
  // the screen measures.
  EXPECT_FLOAT_EQ(fitter.CanvasWidth(), 1080);
  EXPECT_FLOAT_EQ(fitter.CanvasHeight(), 1920);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatchOnStart,
                         ::testing::Values(MatchCase{"TallPhone", 1080, 2340, 0}, MatchCase{"Phone", 1200, 1920, 1},
                                           MatchCase{"WideScreen", 2340, 1080, 1},
                                           MatchCase{"SquarishLandscape", 1600, 1200, 0},
                                           MatchCase{"Square", 1000, 1000, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
  const char* name;
  Vector2 canvas, picture;
  Vector2 size, anchor;
  friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

class BackgroundFitOnStart : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BackgroundFitOnStart, CoversLandscapeSpansPortrait) {
  const PictureCase& c = GetParam();
  Engine engine;
  Scene& scene = engine.LoadScene("UI");
  GameObject& root = scene.CreateObject("UIRootCanvas");
  RectTransform::Of(root).SetSize(c.canvas);
  GameObject& picture = scene.CreateObject("Background", &root.transform());
  // The picture stays inactive until its size, image and fitter are all set, so it becomes active
  // fully built.
  picture.SetActive(false);
  RectTransform& rect = RectTransform::Of(picture);
  rect.SetSize(c.picture);
  picture.AddComponent<Image>();
  picture.AddComponent<BackgroundFitter>();
  picture.SetActive(true);
  engine.Frame(0.1);
  EXPECT_EQ(rect.Size(), c.size);
  EXPECT_EQ(rect.anchorMin(), c.anchor);
  EXPECT_EQ(rect.pivot(), c.anchor);
}

// On the upright canvas the width alone decides: 1080 / 1000 = 1.08, so 500 becomes 540. On a
// sideways canvas the larger ratio wins: for 500 × 1000 it is 1920 / 500 = 3.84 over 1.08, giving
// 1920 × 3840, pinned to the top edge.
INSTANTIATE_TEST_SUITE_P(
    Canvases, BackgroundFitOnStart,
    ::testing::Values(PictureCase{"WidePictureOnPortrait", {1080, 1920}, {1000, 500}, {1080, 540}, {0.5f, 0.5f}},
                      PictureCase{"WidePictureOnLandscape", {1920, 1080}, {1000, 500}, {2160, 1080}, {0.5f, 0.5f}},
                      PictureCase{"TallPictureOnLandscape", {1920, 1080}, {500, 1000}, {1920, 3840}, {0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundFitter, WithoutARootCanvasLeavesThePictureAlone) {
  Engine engine;
  GameObject& picture = engine.LoadScene("UI").CreateObject("Background");
  RectTransform::Of(picture).SetSize({1000, 500});
  picture.AddComponent<Image>();
  picture.AddComponent<BackgroundFitter>();
  engine.Frame(0.1);
  // No root canvas exists in this scene, so there is nothing to fit to and the original size has
  // to survive the frame.
  EXPECT_EQ(RectTransform::Of(picture).Size(), (Vector2{1000, 500}));
}

}  // namespace
