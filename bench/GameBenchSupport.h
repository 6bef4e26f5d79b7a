#pragma once
// What the benchmarks that play the whole game share: the frame rate, the device clock's start,
// peak memory, the shipped tables and the launch-interval level a saved game needs.
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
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

/// The saved game of the window benchmarks: five light sources launching every 0.6 s into a
/// board with two rows of split props between rows of turning props, which fan every beam out
/// into dozens (about 2,000 in flight), with floating numbers on.
inline void WriteWindowStressGame(PrefsStore& prefs, const GameTables& tables) {
  constexpr float launchInterval = 0.6f;
  constexpr const char* board =
      "0,102,1|1,102,1|2,102,1|3,102,1|4,102,1|5,102,1|6,102,1|7,102,1|8,102,1|9,102,1|"
      "10,105,1|11,105,1|12,105,1|13,105,1|14,105,1|15,102,1|16,102,1|17,102,1|18,102,1|19,102,1|"
      "20,105,1|21,105,1|22,105,1|23,105,1|24,105,1|";
  const LevelDBData& level = tables.levelDB.dataList.front();
  prefs.SetInt("levelId", level.id);
  prefs.SetInt("newLight", 5);
  prefs.SetInt("moveSpeed", 1);
  prefs.SetInt("createSpeed", CreateSpeedLevelFor(level, launchInterval));
  prefs.SetString("topSlotInfo", board);
  prefs.SetInt(std::string(UConst::Key_FlyText), 1);
}

}  // namespace bench
