#include "tools/sim/SimRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSystem.h"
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
#include "tools/sim/SilentAudio.h"
#include "uikit/UIManager.h"
#include "ui/UIViewHooks.h"
#include "ui/main/BMUIManager.h"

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

// One run: the game with its hooks and engine, the player and the record being written.
class SimSession {
 public:
  SimSession(const GameTables& tables, const SimSettings& settings, SimLogLines* log)
      : settings(settings),
        tally(log),
        engine(Config(settings.seed)),
        lastFrame(std::max<int64_t>(1, std::llround(settings.hours * 3600 * kFramesPerSecond))) {
    engine.Subsystem<AudioSystem>().SetBackend(std::make_unique<SilentAudio>());
    BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  }

  SimResult Play() {
    Step();  // start-up: game data, board, first tick
    DataManagerBeamora& data = DataManagerBeamora::Instance();
    if (!data.playerData) {
      Log::Error("the game did not start; nothing to simulate");
    } else {
      PlayAs(*data.playerData, data);
    }
    result.gameSeconds = Seconds(frame);
    result.wallSeconds = WallSecondsSince(wallStart);
    return std::move(result);
  }

 private:
  static EngineConfig Config(uint64_t seed) {
    EngineConfig config;
    config.prefs = PrefsStore::OpenInMemory();
    config.deviceClock = std::make_unique<FrameDeviceClock>(kDeviceStartMs);
    config.seed = seed;
    return config;
  }

  void Step() {
    engine.Frame(kFrameSeconds);
    ++frame;
    result.peakBeams = std::max(result.peakBeams, GamePlay::Instance().lightList.size());
  }

  void PlayAs(PlayerData& player, DataManagerBeamora& data) {
    GameOperations operations(data, GamePlay::Instance(), BMUIManager::Instance());
    GreedyStrategy strategy(operations);
    IncomeMeter income(player);
    result.levels.push_back({player.curLevelId, 0, 0});
    const int64_t progressEvery = std::max<int64_t>(1, lastFrame / 100);
    while (frame < lastFrame && !result.final) {
      Step();
      if (frame % kActEveryFrames == 0) Turn(player, strategy, income);
      if (frame % kSampleEveryFrames == 0) {
        result.samples.push_back({Seconds(frame), player.curLevelId, income.TakeSample() / kSampleSeconds});
      }
      if (settings.progress && frame % progressEvery == 0) {
        settings.progress(static_cast<double>(frame) / static_cast<double>(lastFrame), player.curLevelId);
      }
    }
    SimLevel& last = result.levels.back();
    last.goldPerSecond = Rate(income.TakeLevel(), Seconds(frame) - last.reachedAt);
  }

  void Turn(const PlayerData& player, GreedyStrategy& strategy, IncomeMeter& income) {
    const double now = Seconds(frame);
    income.BeforeTurn();
    const int levelBefore = player.curLevelId;
    strategy.Act();
    income.AfterTurn();
    // Nobody listens to the sounds and tips of a run; taking them keeps their lists short.
    SoundManager::Instance().TakeRecentSounds();
    UIManager::Instance().TakeShownTips();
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

  const std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
  const SimSettings& settings;
  LogTally tally;
  // The hooks outlive the engine: the scene's objects may still call them while it shuts down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
  const int64_t lastFrame;
  int64_t frame = 0;
  SimResult result;
};

}  // namespace

SimResult RunSimulation(const GameTables& tables, const SimSettings& settings, SimLogLines* log) {
  return SimSession(tables, settings, log).Play();
}
