#pragma once
// What the benchmarks that play the whole game share: the frame rate, the device clock's start,
// peak memory, the shipped tables and the launch-interval level a saved game needs.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "game/core/UConst.h"
#include "game/core/tables/TableLoader.h"
#include "game/core/tables/TableRows.h"

namespace bench {

constexpr int kFramesPerSecond = 30;
constexpr double kFrame = 1.0 / kFramesPerSecond;
constexpr int kWarmUpSeconds = 20;
constexpr int64_t kDeviceStartMs = 1'767'225'600'000;

inline double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The tables the game ships with, loaded once; none when they cannot be read.
inline const GameTables* ShippedTables() {
  static const std::unique_ptr<GameTables> tables = [] {
    auto loaded = std::make_unique<GameTables>();
    std::string error;
    return LoadGameTables(Resources(Resources::DefaultRoot()), *loaded, error) ? std::move(loaded) : nullptr;
  }();
  return tables.get();
}

/// The launch-interval upgrade level that brings the interval closest to `seconds`; the level's
/// highest for 0.
inline int CreateSpeedLevelFor(const LevelDBData& level, float seconds) {
  if (seconds <= 0 || level.createspeedaddrate <= 0) return level.createspeedmaxlevel;
  const float steps = (UConst::Value_BaseCreateSpeed - seconds - level.createspeed) / level.createspeedaddrate;
  return std::max(1, static_cast<int>(std::lround(steps)) + 1);
}

}  // namespace bench
