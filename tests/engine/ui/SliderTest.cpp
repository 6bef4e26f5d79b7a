/*
 * Sets a slider by code and by pointer, and checks the value, the fill rectangle and the change
 * reports. Every route ends in a value held inside the range, and the fill's right anchor follows
 * its share of that range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

class SliderTest : public UiTest {
 protected:
  RectTransform& track = MakeRect("slider", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
  RectTransform& fill = MakeRect("fill", track.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  Slider& slider = track.gameObject().AddComponent<Slider>();

  void SetUp() override {
    track.gameObject().AddComponent<Image>();
    slider.fillRect = &fill;
  }
};

TEST_F(SliderTest, ValuesAreClampedToTheRange) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN falls to the minimum, and 3.6 in whole numbers rounds to 4. An empty range gives its one
  // value, and a reversed range still gives a value within its ends.
  const std::vector<Case> cases{
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},  {0, 1, false, -2, 0},  {0, 1, false, nan, 0},
      {0, 10, true, 3.6f, 4},      {0, 10, true, 12, 10},   {5, 5, false, 7, 5},   {10, 0, false, 12, 10},
  };
  for (const Case& c : cases) {
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    // Holds for the empty range as well, where the share would otherwise divide by zero.
    EXPECT_GE(slider.normalizedValue(), 0);
    EXPECT_LE(slider.normalizedValue(), 1);
  }
}

TEST_F(SliderTest, FillFollowsTheValueAndChangesAreReported) {
  std::vector<float> reported;
  slider.onValueChanged.AddListener([&](float v) { reported.push_back(v); });
  slider.SetValue(0.3f);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.3f);
  // Setting the same value again isn't a change, and the next call moves the fill silently, so one
  // report is left.
  slider.SetValue(0.3f);
  slider.SetValueWithoutNotify(0.6f);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.6f);
  EXPECT_EQ(reported, (std::vector<float>{0.3f}));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  // The track runs from 340 to 740, so (640 - 340) / 400 = 0.75.
  Press({540 + 100, 960});  // three quarters along the 400 wide track
  events.ProcessQueued();
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
  MoveTo({540 - 300, 960});  // dragged past the left end
  events.ProcessQueued();
  EXPECT_FLOAT_EQ(slider.value(), 0);
  Lift({540 - 300, 960});
  slider.interactable = false;
  // This is the right end of the track, where a working slider would go to 1.
  Tap({540 + 200, 960});
  EXPECT_FLOAT_EQ(slider.value(), 0);
}

}  // namespace
