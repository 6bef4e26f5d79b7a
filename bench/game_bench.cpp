// The whole game headless at 30 frames per second: the game scene as the app builds it (data
// manager, board, light sources, beams, physics, tweens, panels, the game loop's tick, the
// bots' countdown), on the shipped tables, started from a saved state written into an in-memory
// store. One iteration is one second of game time, so the rate counter reads directly as
// game seconds per wall second.
// Late game: the last level with five light sources at the shortest launch interval and the
// highest beam speed its upgrades reach, and 25 high-level props of which 5 split props.
// Stress: the first level's slowest beams launched by five light sources every 0.3 s (a
// launch-interval level past the upgrade's highest, which only a saved state can hold) into a
// board with two rows of split props, which fan every beam out into dozens: about 4,000 beams
// in flight at once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/DeviceClock.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "ui/UIViewHooks.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr double kFrame = 1.0 / kFramesPerSecond;
constexpr int kWarmUpSeconds = 20;
constexpr int64_t kDeviceStartMs = 1'767'225'600'000;

/// A saved game: the level, upgrade levels and the board's props. The board is drawn as five
/// rows of five letters from the top: A add, M multiply, X add and multiply, R reduce and
/// multiply, S split, '.' empty; each letter takes the first prop of that type in the level's
/// list.
struct SavedGame {
  bool lastLevel = false;  ///< the table's last level, else the first
  int moveSpeed = 1;       ///< beam-speed upgrade level; 0: the level's highest
  float launchInterval = 0;  ///< seconds between launches; 0: at the level's highest upgrade
  int baseIncome = 1;
  int propLevel = 1;
  const char* board = "";
};

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::map<char, int> PropIdsByLetter(const GameTables& tables, const LevelDBData& level) {
  const std::map<PropType, char> letters{{PropType::Add, 'A'},      {PropType::Multi, 'M'}, {PropType::AddMulti, 'X'},
                                         {PropType::ReduceMulti, 'R'}, {PropType::Scatte, 'S'}};
  std::map<char, int> ids;
  for (int id : level.proparray) {
    for (const PropDBData& prop : tables.propDB.dataList) {
      if (prop.id == id) ids.try_emplace(letters.at(prop.proptype), id);
    }
  }
  return ids;
}

std::string SlotString(const GameTables& tables, const LevelDBData& level, const SavedGame& saved) {
  const std::map<char, int> ids = PropIdsByLetter(tables, level);
  std::string text;
  for (int slot = 0; saved.board[slot] != '\0'; ++slot) {
    const auto id = ids.find(saved.board[slot]);
    if (id == ids.end()) continue;
    text += std::to_string(slot) + "," + std::to_string(id->second) + "," + std::to_string(saved.propLevel) + "|";
  }
  return text;
}

// The launch-interval upgrade level that brings the interval closest to `seconds`.
int CreateSpeedLevelFor(const LevelDBData& level, float seconds) {
  if (seconds <= 0 || level.createspeedaddrate <= 0) return level.createspeedmaxlevel;
  const float steps = (3.0f - seconds - level.createspeed) / level.createspeedaddrate;
  return std::max(1, static_cast<int>(std::lround(steps)) + 1);
}

void WriteSavedGame(PrefsStore& prefs, const GameTables& tables, const SavedGame& saved) {
  const LevelDBData& level = saved.lastLevel ? tables.levelDB.dataList.back() : tables.levelDB.dataList.front();
  prefs.SetInt("levelId", level.id);
  prefs.SetInt("newLight", 5);
  prefs.SetInt("moveSpeed", saved.moveSpeed > 0 ? saved.moveSpeed : level.movespeedmaxlevel);
  prefs.SetInt("createSpeed", CreateSpeedLevelFor(level, saved.launchInterval));
  prefs.SetInt("baseIncome", saved.baseIncome);
  prefs.SetString("topSlotInfo", SlotString(tables, level, saved));
}

/// The game scene started from a saved game, played until the beams in flight settle.
class HeadlessGame {
 public:
  HeadlessGame(const GameTables& tables, const SavedGame& saved) : engine(Config()) {
    WriteSavedGame(engine.Prefs(), tables, saved);
    BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
    for (int i = 0; i < kWarmUpSeconds * kFramesPerSecond; ++i) Frame();
    peakBeams = 0;
  }

  void Frame() {
    engine.Device().Advance(1000 / kFramesPerSecond);
    engine.Frame(kFrame);
    const size_t beams = GamePlay::Instance().lightList.size();
    peakBeams = std::max(peakBeams, beams);
    beamFrames += beams;
    ++frames;
  }

  size_t peakBeams = 0;
  size_t beamFrames = 0;
  size_t frames = 0;

 private:
  static EngineConfig Config() {
    EngineConfig config;
    config.seed = 11;
    config.deviceClock = std::make_unique<ManualDeviceClock>(kDeviceStartMs);
    return config;
  }

  // The hooks outlive the engine, whose objects call them while shutting down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
};

const GameTables* ShippedTables() {
  static const std::unique_ptr<GameTables> tables = [] {
    auto loaded = std::make_unique<GameTables>();
    std::string error;
    return LoadGameTables(Resources(Resources::DefaultRoot()), *loaded, error) ? std::move(loaded) : nullptr;
  }();
  return tables.get();
}

void PlayGame(benchmark::State& state, const SavedGame& saved) {
  const GameTables* tables = ShippedTables();
  if (!tables || tables->levelDB.dataList.empty()) {
    state.SkipWithError("the shipped tables cannot be loaded");
    return;
  }
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  {
    HeadlessGame game(*tables, saved);
    game.frames = game.beamFrames = 0;
    for (auto _ : state) {
      for (int i = 0; i < kFramesPerSecond; ++i) game.Frame();
    }
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peakBeams"] = static_cast<double>(game.peakBeams);
    state.counters["beamsInFlight"] =
        game.frames ? static_cast<double>(game.beamFrames) / static_cast<double>(game.frames) : 0;
  }
  state.counters["peakRssMB"] = PeakRssMegabytes();
  Log::SetSink(previous);
}

void BM_GameLateGame(benchmark::State& state) {
  PlayGame(state, {true, 0, 0, 40, 8,
                   "SAMAS"
                   "AMSMA"
                   "MAXAM"
                   "XRMRX"
                   "SMAMS"});
}
BENCHMARK(BM_GameLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_GameStress(benchmark::State& state) {
  PlayGame(state, {false, 1, 0.3f, 1, 1,
                   "MMMMM"
                   "MMMMM"
                   "SSSSS"
                   "MMMMM"
                   "SSSSS"});
}
BENCHMARK(BM_GameStress)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace
