/*
 * Tests the pure screen-fitting functions on plain numbers, with no engine or scene. Camera sizing
 * takes two calls, where AspectRate turns a screen into a ratio and CameraSize blends that ratio
 * into a size within a range. CanvasMatch and FitPicture stand alone and return the scaler setting
 * and the picture's size and anchor.
 */
#include <gtest/gtest.h>

#include "game/board/ScreenFit.h"

namespace {

using ScreenFit::CameraSizeRange;

struct CameraCase {
  const char* name;
  GameOrientation orientation;
  float width, height;
  float size;
  friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }
};

class CameraSizeTable : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraSizeTable, FollowsTheAspectRatio) {
  const CameraCase& c = GetParam();
  const float rate = ScreenFit::AspectRate(c.orientation, c.width, c.height);
  // The blended sizes in the table are rounded to two decimals, hence the tolerance of 0.01.
  EXPECT_NEAR(ScreenFit::CameraSize(c.orientation, rate, CameraSizeRange{}), c.size, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraSizeTable,
    ::testing::Values(CameraCase{"PortraitPhone", GameOrientation::Portrait, 1080, 1920, 9},
                      CameraCase{"PortraitBetween", GameOrientation::Portrait, 1200, 1920, 7.44f},
                      CameraCase{"PortraitTablet", GameOrientation::Portrait, 1536, 2048, 5},
                      CameraCase{"PortraitVeryTall", GameOrientation::Portrait, 1080, 2340, 9},
                      CameraCase{"LandscapeWide", GameOrientation::Landscape, 1920, 1080, 5},
                      CameraCase{"LandscapeOnUprightScreen", GameOrientation::Landscape, 1080, 1920, 9},
                      CameraCase{"LandscapeBetween", GameOrientation::Landscape, 1920, 1200, 6.56f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraSize, BoundsOfTheBlend) {
  const CameraSizeRange range;
  EXPECT_FLOAT_EQ(ScreenFit::CameraSize(GameOrientation::Portrait, range.rateMin, range), 5);
  EXPECT_FLOAT_EQ(ScreenFit::CameraSize(GameOrientation::Portrait, range.rateMax, range), 9);
  EXPECT_FLOAT_EQ(ScreenFit::CameraSize(GameOrientation::Landscape, range.rateMin, range), 9);
  // A zero width yields ratio 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(ScreenFit::AspectRate(GameOrientation::Portrait, 0, 100), 0);
}

TEST(CanvasMatch, ByScreenShape) {
  EXPECT_EQ(ScreenFit::CanvasMatch(1080, 2340, 1.778f), 0.0f);
  EXPECT_EQ(ScreenFit::CanvasMatch(1080, 1920, 1.778f), 1.0f);  // 1.7778 is just below 1.778
  EXPECT_EQ(ScreenFit::CanvasMatch(1200, 1920, 1.778f), 1.0f);
  EXPECT_EQ(ScreenFit::CanvasMatch(2340, 1080, 1.778f), 1.0f);
  EXPECT_EQ(ScreenFit::CanvasMatch(1600, 1200, 1.778f), 0.0f);
  // A square screen is neither upright nor sideways, so the empty result tells the caller to keep
  // its configured match.
  EXPECT_EQ(ScreenFit::CanvasMatch(1000, 1000, 1.778f), std::nullopt);
}

TEST(FitPicture, CoversLandscapeAndSpansPortraitWidth) {
  const auto portrait = ScreenFit::FitPicture({1000, 500}, {1080, 1920});
  EXPECT_EQ(portrait.size, (Vector2{1080, 540}));
  EXPECT_EQ(portrait.anchor, (Vector2{0.5f, 0.5f}));
  // Upright canvases may leave space above and below the picture: 540 of 1920 is covered here, and
  // it stays centred.
  EXPECT_FALSE(portrait.topAligned);

  const auto wide = ScreenFit::FitPicture({1000, 500}, {1920, 1080});
  EXPECT_EQ(wide.size, (Vector2{2160, 1080}));
  EXPECT_FALSE(wide.topAligned);

  // At full width the picture is 3840 high on a canvas of 1080, so most of it is cut off, and top
  // alignment keeps its upper part in view.
  const auto tall = ScreenFit::FitPicture({500, 1000}, {1920, 1080});
  EXPECT_EQ(tall.size, (Vector2{1920, 3840}));
  EXPECT_EQ(tall.anchor, (Vector2{0.5f, 1}));
  EXPECT_TRUE(tall.topAligned);
}

TEST(FitPicture, EmptyPictureKeepsItsSize) {
  // Scaling by canvas / picture would divide by zero here, so an empty picture must come back
  // unchanged.
  EXPECT_EQ(ScreenFit::FitPicture({0, 0}, {1080, 1920}).size, (Vector2{0, 0}));
}

}  // namespace
