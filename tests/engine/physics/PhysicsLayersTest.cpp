/*
 * Checks the layer table against an independent list of meeting pairs, then the name lookups and
 * the handling of numbers that are no layer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/physics/PhysicsLayers.h"

namespace {

const std::string kLayers[] = {"Default", "Boundary1", "Boundary2", "Prop", "Slot", "Light1", "Light2"};

// The pairs that meet; every other pair of named layers does not.
const std::set<std::pair<std::string, std::string>> kMeeting = {
    {"Light1", "Prop"},      {"Light1", "Boundary2"}, {"Light2", "Prop"},
    {"Light2", "Boundary1"}, {"Light2", "Boundary2"}, {"Prop", "Slot"},
};

TEST(PhysicsLayersTest, CollisionTableIsTheProjectsAndSymmetric) {
  for (const std::string& a : kLayers) {
    for (const std::string& b : kLayers) {
      // Each pair is listed in one order only, so both orders are looked up: Slot with Prop is
      // found as {"Prop", "Slot"}. The loops also cover each layer with itself, which is expected
      // not to meet.
      const bool expected = kMeeting.count({a, b}) + kMeeting.count({b, a}) > 0;
      EXPECT_EQ(PhysicsLayers::Meet(PhysicsLayers::LayerFromName(a), PhysicsLayers::LayerFromName(b)), expected)
          << a << " / " << b;
    }
  }
}

TEST(PhysicsLayersTest, NamesAndNumbersRoundTrip) {
  for (const std::string& name : kLayers) {
    const int layer = PhysicsLayers::LayerFromName(name);
    ASSERT_GE(layer, 0) << name;
    EXPECT_EQ(PhysicsLayers::LayerToName(layer), name);
  }
  EXPECT_EQ(PhysicsLayers::LayerFromName("Light3"), -1);
  // Names are matched with their case.
  EXPECT_EQ(PhysicsLayers::LayerFromName("prop"), -1);
  // 31 is a valid layer number without a name, so it gives an empty string.
  EXPECT_EQ(PhysicsLayers::LayerToName(31), "");
}

TEST(PhysicsLayersTest, NumbersOutsideTheTableMeetNothing) {
  const int prop = PhysicsLayers::LayerFromName("Prop");
  // -1 is what a failed name lookup returns and 32 is the first number past a 32-bit mask; both
  // must give empty masks.
  for (int bad : {-1, 32, 1000}) {
    EXPECT_EQ(PhysicsLayers::Bit(bad), 0u);
    EXPECT_EQ(PhysicsLayers::MeetMask(bad), 0u);
    EXPECT_FALSE(PhysicsLayers::Meet(bad, prop));
    EXPECT_FALSE(PhysicsLayers::Meet(prop, bad));
  }
}

}  // namespace
