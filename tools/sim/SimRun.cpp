#include "tools/sim/SimRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/DeviceClock.h"
#include "framework/sound/SoundManager.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "tools/sim/GameOperations.h"
#include "tools/sim/GreedyStrategy.h"
#include "tools/sim/SimViewHooks.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
constexpr int64_t kActEveryFrames = kFramesPerSecond / 2;
constexpr int64_t kSampleEveryFrames = kFramesPerSecond * 60;
constexpr double kSampleSeconds = 60;
// 2026-01-01 00:00:00 UTC: any fixed start keeps runs repeatable.
constexpr int64_t kDeviceStartMs = 1'767'225'600'000;
constexpr size_t kMaxLogLines = 50;

// Keeps the game's log lines out of the output while a run lasts, counting the warnings and
// errors.
class LogTally {
 public:
  explicit LogTally(SimLogLines* lines) : lines(lines) {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) { Count(level, line); });
  }
  LogTally(const LogTally&) = delete;
  LogTally& operator=(const LogTally&) = delete;
  ~LogTally() { Log::SetSink(previous); }

 private:
  void Count(Log::Level level, std::string_view line) {
    if (!lines || level < Log::Level::Warning) return;
    auto known = std::find_if(lines->begin(), lines->end(), [line](const auto& entry) { return entry.first == line; });
    if (known != lines->end()) {
      ++known->second;
    } else if (lines->size() < kMaxLogLines) {
      lines->emplace_back(std::string(line), 1);
    }
  }

  SimLogLines* lines;
  Log::Sink previous;
};

// The device clock at a frame: whole milliseconds of game time since the start.
int64_t DeviceMs(int64_t frame) { return frame * 1000 / kFramesPerSecond; }

// Gold paid by beams is what the gold grew by between two turns of the player: everything the
// player spends or claims happens within a turn.
class IncomeMeter {
 public:
  explicit IncomeMeter(const PlayerData& player) : player(player), afterTurn(player.goldCount) {}

  void BeforeTurn() {
    const double earned = (player.goldCount - afterTurn).AsDouble();
    onLevel += earned;
    inSample += earned;
  }
  void AfterTurn() { afterTurn = player.goldCount; }
  double TakeLevel() { return std::exchange(onLevel, 0); }
  double TakeSample() { return std::exchange(inSample, 0); }

 private:
  const PlayerData& player;
  BigNumber afterTurn;
  double onLevel = 0;
  double inSample = 0;
};

// Exact for the frames the player acts on: their game time is a whole number of half seconds.
double Seconds(int64_t frame) { return static_cast<double>(frame) / kFramesPerSecond; }

double WallSecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Rate(double amount, double seconds) { return seconds > 0 ? amount / seconds : 0; }

}  // namespace

SimResult RunSimulation(const GameTables& tables, const SimSettings& settings, SimLogLines* log) {
  const auto wallStart = std::chrono::steady_clock::now();
  SimResult result;
  LogTally tally(log);
  // The hooks outlive the engine: the scene's objects may still call them while it shuts down.
  BoardHooks boardHooks;
  SimViewHooks viewHooks;
  EngineConfig config;
  config.prefs = PrefsStore::OpenInMemory();
  config.deviceClock = std::make_unique<ManualDeviceClock>(kDeviceStartMs);
  config.seed = settings.seed;
  Engine engine(std::move(config));
  BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});

  const int64_t lastFrame = std::max<int64_t>(1, std::llround(settings.hours * 3600 * kFramesPerSecond));
  const int64_t progressEvery = std::max<int64_t>(1, lastFrame / 100);
  int64_t frame = 0;
  auto step = [&] {
    engine.Device().Advance(DeviceMs(frame + 1) - DeviceMs(frame));
    engine.Frame(kFrameSeconds);
    ++frame;
    result.peakBeams = std::max(result.peakBeams, GamePlay::Instance().lightList.size());
  };
  step();  // start-up: game data, board, first tick
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  if (!data.playerData) {
    Log::Error("the game did not start; nothing to simulate");
    result.gameSeconds = Seconds(frame);
    result.wallSeconds = WallSecondsSince(wallStart);
    return result;
  }
  PlayerData& player = *data.playerData;
  GameOperations operations(data, GamePlay::Instance());
  GreedyStrategy strategy(operations);
  IncomeMeter income(player);
  result.levels.push_back({player.curLevelId, 0, 0});

  while (frame < lastFrame && !result.final) {
    step();
    const double now = Seconds(frame);
    if (frame % kActEveryFrames == 0) {
      income.BeforeTurn();
      const int levelBefore = player.curLevelId;
      strategy.Act();
      income.AfterTurn();
      SoundManager::Instance().TakeRecentSounds();
      viewHooks.TakeFlyTips();
      if (player.curLevelId != levelBefore) {
        SimLevel& left = result.levels.back();
        left.goldPerSecond = Rate(income.TakeLevel(), now - left.reachedAt);
        result.levels.push_back({player.curLevelId, now, 0});
      }
      if (player.isFinal) {
        result.final = true;
        result.finalAt = now;
      }
    }
    if (frame % kSampleEveryFrames == 0) {
      result.samples.push_back({now, player.curLevelId, income.TakeSample() / kSampleSeconds});
    }
    if (settings.progress && frame % progressEvery == 0) {
      settings.progress(static_cast<double>(frame) / static_cast<double>(lastFrame), player.curLevelId);
    }
  }
  result.gameSeconds = Seconds(frame);
  SimLevel& last = result.levels.back();
  last.goldPerSecond = Rate(income.TakeLevel(), result.gameSeconds - last.reachedAt);
  result.wallSeconds = WallSecondsSince(wallStart);
  return result;
}
