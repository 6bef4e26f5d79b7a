// The whole game headless at 30 frames per second: the game scene as the app builds it (data
// manager, board, light sources, beams, physics, tweens, panels, the game loop's tick, the
// bots' countdown), on the shipped tables, started from a saved state written into an in-memory
// store. One iteration is one second of game time, so the rate counter reads directly as
// game seconds per wall second.
// Late game: the last level with five light sources at the shortest launch interval and the
// highest beam speed its upgrades reach, 25 high-level props of which 5 split props, and a
// full tray. Stress: the first level's slowest beams launched by five light sources every
// 0.4 s (a launch-interval level past the upgrade's highest, which only a saved state can
// hold) into a board with two rows of split props, which fan every beam out into dozens:
// about 3,100 beams in flight at once. 0.4 s is the longest interval a level of the upgrade
// gives that keeps at least 3,000 in every frame; 0.3 s holds about 4,200. Each run checks
// that the game loaded the board it was meant to play (sources, props, split props, launch
// interval, beam speed, and for the stress board at least 3,000 beams in flight in every
// measured frame) and fails with a message otherwise, so a retuned table cannot quietly
// shrink the load. The late-game board also runs with its store on disk, to show what saving
// costs the frame.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bench/AllocationCount.h"
#include "bench/GameBenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/DeviceClock.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "ui/UIViewHooks.h"

namespace {

using namespace bench;

constexpr size_t kStressBeams = 3000;

/// A saved game: the level, upgrade levels and the props. The board is drawn as five rows of
/// five letters from the top, the tray as three rows of six: A add, M multiply, X add and
/// multiply, R reduce and multiply, S split, '.' empty; each letter takes the first prop of
/// that type in the level's list.
struct SavedGame {
  bool lastLevel = false;    ///< the table's last level, else the first
  int moveSpeed = 1;         ///< beam-speed upgrade level; 0: the level's highest
  float launchInterval = 0;  ///< seconds between launches; 0: at the level's highest upgrade
  int baseIncome = 1;
  int propLevel = 1;
  const char* board = "";
  const char* tray = "";
};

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

std::string SlotString(const std::map<char, int>& ids, const char* letters, int propLevel) {
  std::string text;
  for (int slot = 0; letters[slot] != '\0'; ++slot) {
    const auto id = ids.find(letters[slot]);
    if (id == ids.end()) continue;
    text += std::to_string(slot) + "," + std::to_string(id->second) + "," + std::to_string(propLevel) + "|";
  }
  return text;
}

size_t CountOf(std::string_view letters, char letter) {
  return static_cast<size_t>(std::count(letters.begin(), letters.end(), letter));
}

size_t PropCount(std::string_view letters) { return letters.size() - CountOf(letters, '.'); }

const LevelDBData& LevelOf(const GameTables& tables, const SavedGame& saved) {
  return saved.lastLevel ? tables.levelDB.dataList.back() : tables.levelDB.dataList.front();
}

void WriteSavedGame(PrefsStore& prefs, const GameTables& tables, const SavedGame& saved) {
  const LevelDBData& level = LevelOf(tables, saved);
  const std::map<char, int> ids = PropIdsByLetter(tables, level);
  prefs.SetInt("levelId", level.id);
  prefs.SetInt("newLight", 5);
  prefs.SetInt("moveSpeed", saved.moveSpeed > 0 ? saved.moveSpeed : level.movespeedmaxlevel);
  prefs.SetInt("createSpeed", CreateSpeedLevelFor(level, saved.launchInterval));
  prefs.SetInt("baseIncome", saved.baseIncome);
  prefs.SetString("topSlotInfo", SlotString(ids, saved.board, saved.propLevel));
  prefs.SetString("bottomSlotInfo", SlotString(ids, saved.tray, saved.propLevel));
}

/// The fastest beams and the shortest launch interval that any level's upgrades reach.
struct TableExtremes {
  float beamSpeed = 0;
  float launchInterval = UConst::Value_BaseCreateSpeed;
};

TableExtremes ExtremesOf(const GameTables& tables) {
  TableExtremes extremes;
  for (const LevelDBData& level : tables.levelDB.dataList) {
    const auto steps = [](int maxLevel) { return static_cast<float>(std::max(0, maxLevel - 1)); };
    const float speed = (level.movespeed + steps(level.movespeedmaxlevel) * level.movespeedaddrate) *
                        UConst::Value_BaseMoveSpeed;
    const float interval = UConst::Value_BaseCreateSpeed - level.createspeed -
                           steps(level.createspeedmaxlevel) * level.createspeedaddrate;
    extremes.beamSpeed = std::max(extremes.beamSpeed, speed);
    extremes.launchInterval = std::min(extremes.launchInterval, interval);
  }
  return extremes;
}

/// What the game holds after the warm-up, to check it against what the saved game asked for.
struct BoardCensus {
  size_t sources = 0, boardProps = 0, splitProps = 0, trayProps = 0;
  float beamSpeed = 0, launchInterval = 0;
};

BoardCensus TakeCensus() {
  const GamePlay& play = GamePlay::Instance();
  BoardCensus census;
  census.sources = play.sourceList.size();
  census.boardProps = play.topPropList.size();
  census.trayProps = play.bottomPropList.size();
  for (const Prop* prop : play.topPropList) census.splitProps += prop->Type() == PropType::Scatte ? 1 : 0;
  if (const PlayerData* player = DataManagerBeamora::Instance().playerData.get()) {
    census.beamSpeed = player->finalMoveSpeed;
    census.launchInterval = player->FinalCreateSpeed();
  }
  return census;
}

/// The game scene started from a saved game, played until the beams in flight settle; its
/// store is `prefs`, or one in memory.
class HeadlessGame {
 public:
  HeadlessGame(const GameTables& tables, const SavedGame& saved, std::unique_ptr<PrefsStore> prefs = nullptr)
      : engine(Config(std::move(prefs))) {
    WriteSavedGame(engine.Prefs(), tables, saved);
    BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
    for (int i = 0; i < kWarmUpSeconds * kFramesPerSecond; ++i) Frame();
    census = TakeCensus();
    peakBeams = 0;
  }

  void Frame() {
    const uint64_t allocationsBefore = AllocationCount();
    engine.Device().Advance(1000 / kFramesPerSecond);
    engine.Frame(kFrame);
    allocations += AllocationCount() - allocationsBefore;
    const size_t beams = GamePlay::Instance().lightList.size();
    peakBeams = std::max(peakBeams, beams);
    leastBeams = std::min(leastBeams, beams);
    beamFrames += beams;
    ++frames;
  }

  BoardCensus census;
  size_t peakBeams = 0;
  size_t leastBeams = SIZE_MAX;
  size_t beamFrames = 0;
  size_t frames = 0;
  uint64_t allocations = 0;  ///< heap allocations during the counted frames

 private:
  static EngineConfig Config(std::unique_ptr<PrefsStore> prefs) {
    EngineConfig config;
    config.prefs = std::move(prefs);
    config.seed = 11;
    config.deviceClock = std::make_unique<ManualDeviceClock>(kDeviceStartMs);
    return config;
  }

  // The hooks outlive the engine, whose objects call them while shutting down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
};

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b)); }

// Empty when the game holds the saved board; else what differs.
std::string CensusError(const BoardCensus& census, const SavedGame& saved, const GameTables& tables) {
  const auto mismatch = [](const char* what, double got, double wanted) {
    return std::string(what) + " " + std::to_string(got) + ", wanted " + std::to_string(wanted);
  };
  if (census.sources != 5) return mismatch("light sources", census.sources, 5);
  if (census.boardProps != PropCount(saved.board)) return mismatch("board props", census.boardProps, PropCount(saved.board));
  if (census.splitProps != CountOf(saved.board, 'S')) {
    return mismatch("split props", census.splitProps, CountOf(saved.board, 'S'));
  }
  if (census.trayProps != PropCount(saved.tray)) return mismatch("tray props", census.trayProps, PropCount(saved.tray));
  if (!saved.lastLevel) return {};
  const TableExtremes extremes = ExtremesOf(tables);
  if (!Near(census.beamSpeed, extremes.beamSpeed)) return mismatch("beam speed", census.beamSpeed, extremes.beamSpeed);
  if (!Near(census.launchInterval, extremes.launchInterval)) {
    return mismatch("launch interval", census.launchInterval, extremes.launchInterval);
  }
  return {};
}

void ReportCounters(benchmark::State& state, const HeadlessGame& game) {
  state.counters["gameSecondsPerWallSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peakBeams"] = static_cast<double>(game.peakBeams);
  state.counters["leastBeams"] = game.frames ? static_cast<double>(game.leastBeams) : 0;
  state.counters["beamsInFlight"] =
      game.frames ? static_cast<double>(game.beamFrames) / static_cast<double>(game.frames) : 0;
  state.counters["allocationsPerFrame"] =
      game.frames ? static_cast<double>(game.allocations) / static_cast<double>(game.frames) : 0;
  state.counters["sources"] = static_cast<double>(game.census.sources);
  state.counters["props"] = static_cast<double>(game.census.boardProps + game.census.trayProps);
  state.counters["splitProps"] = static_cast<double>(game.census.splitProps);
  state.counters["beamSpeed"] = game.census.beamSpeed;
  state.counters["launchInterval"] = game.census.launchInterval;
}

void PlayGame(benchmark::State& state, const SavedGame& saved, size_t minBeams) {
  const GameTables* tables = ShippedTables();
  if (!tables || tables->levelDB.dataList.empty()) {
    state.SkipWithError("the shipped tables cannot be loaded");
    return;
  }
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  std::string error;
  {
    HeadlessGame game(*tables, saved);
    error = CensusError(game.census, saved, *tables);
    if (error.empty()) {
      game.frames = game.beamFrames = 0;
      game.allocations = 0;
      game.leastBeams = SIZE_MAX;
      for (auto _ : state) {
        for (int i = 0; i < kFramesPerSecond; ++i) game.Frame();
      }
      ReportCounters(state, game);
      const size_t leastBeams = game.frames ? game.leastBeams : 0;
      if (leastBeams < minBeams) {
        error = "beams in flight fell to " + std::to_string(leastBeams) + ", wanted at least " +
                std::to_string(minBeams) + " in every frame";
      }
    }
  }
  state.counters["peakRssMB"] = PeakRssMegabytes();
  Log::SetSink(previous);
  if (!error.empty()) state.SkipWithError(("not the board meant: " + error).c_str());
}

const SavedGame kLateGame{true, 0, 0, 40, 8,
                          "SAMAS"
                          "AMSMA"
                          "MAXAM"
                          "XRMRX"
                          "SMAMS",
                          "AMXRAM"
                          "XRAMXR"
                          "AMXRAM"};

void BM_GameLateGame(benchmark::State& state) { PlayGame(state, kLateGame, 0); }
BENCHMARK(BM_GameLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
// Every thread of the process: the frame's and the store's writer.
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A store on disk that measures what reaching the disk costs the frame: the time of every
/// commit and flush, and of the commits that handed changes over. Reads and sets only count:
/// they work on values in memory, as the in-memory store's do, and timing each of them would
/// cost more than the call.
class MeteredStore final : public PrefsStore {
 public:
  explicit MeteredStore(std::unique_ptr<PrefsStore> disk) : disk(std::move(disk)) {}

  int GetInt(const std::string& key, int fallback) const override { return Counted(disk->GetInt(key, fallback)); }
  float GetFloat(const std::string& key, float fallback) const override {
    return Counted(disk->GetFloat(key, fallback));
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Counted(disk->GetString(key, fallback));
  }
  bool HasKey(const std::string& key) const override { return Counted(disk->HasKey(key)); }
  std::vector<PrefsKey> Keys() const override { return Counted(disk->Keys()); }
  void SetInt(const std::string& key, int value) override {
    Changes(key, disk->GetInt(key, ~value) != value);
    disk->SetInt(key, value);
  }
  void SetFloat(const std::string& key, float value) override {
    Changes(key, disk->GetFloat(key, value + 1) != value);
    disk->SetFloat(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    Changes(key, disk->GetString(key, value + "~") != value);
    disk->SetString(key, value);
  }
  void Commit() override {
    if (!changed) {
      // Nothing to hand over: a check that never waits, timed by the wall clock alone, which
      // is cheap to read where the thread's CPU clock is a system call.
      const double wall = WallSeconds();
      disk->Commit();
      cpuSeconds += WallSeconds() - wall;
      wallSeconds += WallSeconds() - wall;
      return;
    }
    changed = false;
    const double cpu = cpuSeconds, wall = wallSeconds;
    Metered([&] { disk->Commit(); });
    ++commits;
    commitCpuSeconds += cpuSeconds - cpu;
    commitWallSeconds += wallSeconds - wall;
  }
  void Flush() override { Metered([&] { disk->Flush(); }); }
  void MarkHistory(HistoryMark mark) override { disk->MarkHistory(std::move(mark)); }
  std::vector<HistoryPoint> History() override { return disk->History(); }
  std::optional<int64_t> NewestHistoryTime(HistoryKind kind) const override { return disk->NewestHistoryTime(kind); }
  bool HasPendingWrites() const override { return disk->HasPendingWrites(); }
  bool CanSave() const override { return disk->CanSave(); }

  void Reset() { commits = 0, calls = 0, cpuSeconds = wallSeconds = commitCpuSeconds = commitWallSeconds = 0; }

  int commits = 0;                 ///< commits that handed changes to the disk
  mutable long calls = 0;          ///< reads and sets
  double cpuSeconds = 0;           ///< CPU time of every commit and flush
  double wallSeconds = 0;          ///< wall time of every commit and flush, waits for the disk included
  double commitCpuSeconds = 0;
  double commitWallSeconds = 0;

 private:
  template <class T>
  T Counted(T value) const {
    ++calls;
    return value;
  }
  void Changes(const std::string& key, bool differs) {
    ++calls;
    changed = changed || differs || !disk->HasKey(key);
  }
  template <class Call>
  void Metered(Call call) {
    const double cpu = ThreadCpuSeconds(), wall = WallSeconds();
    call();
    cpuSeconds += ThreadCpuSeconds() - cpu;
    wallSeconds += WallSeconds() - wall;
  }

  std::unique_ptr<PrefsStore> disk;
  bool changed = false;  ///< a set since the last commit changed a value
};

// The late-game board with its store on disk (a scratch folder under the temp folder, so the
// figures depend on that disk): how often the game commits, what a commit costs the frame, the
// store's share of the frame's CPU and wall time, and the CPU its writer thread spends beside
// the frame.
void BM_GameLateGameStoreOnDisk(benchmark::State& state) {
  const GameTables* tables = ShippedTables();
  if (!tables || tables->levelDB.dataList.empty()) {
    state.SkipWithError("the shipped tables cannot be loaded");
    return;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("beamora-store-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  {
    auto metered = std::make_unique<MeteredStore>(PrefsStore::OpenInFolder(folder));
    MeteredStore& store = *metered;
    HeadlessGame game(*tables, kLateGame, std::move(metered));
    store.Reset();
    const double cpuStart = ThreadCpuSeconds(), wallStart = WallSeconds(), processStart = ProcessCpuSeconds();
    for (auto _ : state) {
      for (int i = 0; i < kFramesPerSecond; ++i) game.Frame();
    }
    const double cpu = ThreadCpuSeconds() - cpuStart, wall = WallSeconds() - wallStart;
    const double writerCpu = ProcessCpuSeconds() - processStart - cpu;
    const double gameSeconds = static_cast<double>(state.iterations());
    state.counters["commitsPerGameSecond"] = store.commits / gameSeconds;
    state.counters["cpuPerCommitUs"] = store.commits ? store.commitCpuSeconds / store.commits * 1e6 : 0;
    state.counters["wallPerCommitUs"] = store.commits ? store.commitWallSeconds / store.commits * 1e6 : 0;
    state.counters["storeCpuSharePct"] = cpu > 0 ? store.cpuSeconds / cpu * 100 : 0;
    state.counters["storeWallSharePct"] = wall > 0 ? store.wallSeconds / wall * 100 : 0;
    state.counters["writerCpuPerCommitUs"] = store.commits ? writerCpu / store.commits * 1e6 : 0;
    state.counters["storeCallsPerGameSecond"] = static_cast<double>(store.calls) / gameSeconds;
  }
  Log::SetSink(previous);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameLateGameStoreOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_GameStress(benchmark::State& state) {
  PlayGame(state,
           {false, 1, 0.4f, 1, 1,
            "MMMMM"
            "MMMMM"
            "SSSSS"
            "MMMMM"
            "SSSSS",
            ""},
           kStressBeams);
}
BENCHMARK(BM_GameStress)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace
