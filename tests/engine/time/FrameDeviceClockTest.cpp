/*
 * Checks that the frame-driven device clock adds up frame lengths without drift, both through a
 * running engine, paused or not, and on its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/time/DeviceClock.h"

namespace {

constexpr int64_t kStartMs = 1'767'225'600'000;

TEST(FrameDeviceClock, MovesWithEveryFrameAPausedOneIncludedAndWithAdvance) {
  EngineConfig config;
  config.deviceClock = std::make_unique<FrameDeviceClock>(kStartMs);
  Engine engine(std::move(config));
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30);
  EXPECT_EQ(engine.Device().NowMs(), kStartMs + 100);
  engine.Pause(true);
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30);
  EXPECT_EQ(engine.Device().NowMs(), kStartMs + 1'100) << "wall time passes for a paused app";
  // Game time counts just the three frames before the pause.
  EXPECT_DOUBLE_EQ(engine.Time().time, 0.1);
  engine.Device().Advance(60'000);
  EXPECT_EQ(engine.Device().NowMs(), kStartMs + 61'100);
}

TEST(FrameDeviceClock, TenHoursOfFramesAreTenHoursToTheMillisecond) {
  FrameDeviceClock clock(kStartMs);
  constexpr int64_t frames = 10LL * 3600 * 30;
  for (int64_t frame = 1; frame <= frames; ++frame) {
    clock.FramePassed(1.0 / 30);
    // A frame lasts 33⅓ ms, so whole milliseconds are compared once a second. Dropping the third
    // each frame would lose six minutes over 1,080,000 frames.
    if (frame % 30 != 0) continue;
    ASSERT_EQ(clock.NowMs(), kStartMs + frame / 30 * 1000) << "frame " << frame;
  }
}

}  // namespace
