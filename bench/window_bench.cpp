// The game in the real SDL window (run it under Xvfb, or on a desktop): the game scene as the
// app builds it, on the shipped tables, from a saved game whose split props fan the first
// level's beams out to about 2,000 in flight, with floating numbers on.
// StartToFirstFrame: from the process's start (as the kernel records it) to the first frame
// of the game scene on the screen: tables, engine, window, font, scene, one frame. It runs
// first, so nothing is warm yet. Frame: CPU time of the game's thread for one window frame
// (events, game frame, world and interface turned into draw calls, presented), as median and
// 99th percentile over all measured frames (cpu); the benchmark's time is that CPU time. Under Xvfb
// there is no graphics card, and Mesa's software renderer does the card's work on the CPU:
// on the game's thread while presenting, and on threads of its own. So gameAndDraw counts
// only the game's frame (game) and the building of the draw calls (draw), what a phone's CPU
// does, and withRasterizer the whole process. Also the beams in flight, the resident memory once the
// window shows the game scene before any beam flies, and the peak resident memory.
// What makes slow frames slow: at 30 frames a second with a 0.02 s physics step a frame runs
// one or two steps, so the game's time is also reported for each count (game1Step, game2Steps),
// and the slowest frames are listed on stderr with their parts.
// Where no window can open at all, both skip with a message (without a display SDL may still
// open its offscreen window, which renders the same way).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GameBenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/sdl/Window.h"
#include "engine/time/DeviceClock.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "game/core/UConst.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "ui/UIViewHooks.h"

namespace {

using namespace bench;

constexpr int kMeasuredFrames = 450;

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the process holds now, from /proc/self/statm (resident pages).
double RssMegabytes() {
  std::ifstream file("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(file >> size >> resident)) return -1;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Seconds since this process started: field 22 of /proc/self/stat is the start in clock ticks
// after boot, which CLOCK_BOOTTIME measures too. Negative when it cannot be read.
double SecondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t afterName = stat.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(stat.substr(afterName + 2));  // from field 3 on
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;
  if (!fields) return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

EngineConfig Config() {
  EngineConfig config;
  config.seed = 11;
  config.deviceClock = std::make_unique<ManualDeviceClock>(kDeviceStartMs);
  return config;
}

// Counts the fixed steps the engine runs, to tell frames of one step from those of two.
class StepCounter : public EngineSystem {
 public:
  void FixedStep(double) override { ++steps; }
  int steps = 0;
};

/// The game scene in a window on the screen.
class WindowGame {
 public:
  explicit WindowGame(const GameTables& tables) : engine(Config()) {
    WriteWindowStressGame(engine.Prefs(), tables);
    WindowOptions options;
    options.audio = false;
    options.fixedTimeStep = true;
    window = Window::Open(engine, options);
    if (window) BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  }
  ~WindowGame() { window.reset(); }

  bool IsOpen() const { return window != nullptr; }
  bool Frame() { return window->RunFrame(); }
  const WindowFrameTimes& Times() const { return window->LastFrameTimes(); }
  // Game time without drawing, to fill the board with beams quickly.
  void Advance(int seconds) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
      engine.Device().Advance(1000 / kFramesPerSecond);
      engine.Frame(kFrame);
    }
  }
  int Steps() { return engine.Subsystem<StepCounter>().steps; }
  size_t Beams() const { return GamePlay::HasInstance() ? GamePlay::Instance().lightList.size() : 0; }

 private:
  // The hooks outlive the engine, whose objects call them while shutting down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
  std::unique_ptr<Window> window;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[at];
}

// One measured frame's parts.
struct FrameParts {
  int steps = 0;
  WindowFrameTimes times;
};

std::vector<double> GameTimesWithSteps(const std::vector<FrameParts>& frames, int steps) {
  std::vector<double> values;
  for (const FrameParts& f : frames) {
    if (f.steps == steps) values.push_back(f.times.game);
  }
  return values;
}

void PrintSlowestFrames(const std::vector<FrameParts>& frames, size_t count) {
  std::vector<size_t> order(frames.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const auto ours = [&frames](size_t i) { return frames[i].times.game + frames[i].times.draw; };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ours(a) > ours(b); });
  std::fprintf(stderr, "slowest frames (ms): frame steps game draw present\n");
  for (size_t i = 0; i < std::min(count, order.size()); ++i) {
    const FrameParts& f = frames[order[i]];
    std::fprintf(stderr, "  %4zu %d %6.2f %6.2f %6.2f\n", order[i], f.steps, f.times.game * 1000, f.times.draw * 1000,
                 f.times.present * 1000);
  }
}

void BM_WindowStartToFirstFrame(benchmark::State& state) {
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  for (auto _ : state) {
    const GameTables* tables = ShippedTables();
    if (!tables || tables->levelDB.dataList.empty()) {
      state.SkipWithError("the shipped tables cannot be loaded");
      break;
    }
    WindowGame game(*tables);
    if (!game.IsOpen()) {
      state.SkipWithError("no display to open a window on (run under xvfb-run)");
      break;
    }
    game.Frame();
    const double seconds = SecondsSinceProcessStart();
    state.SetIterationTime(seconds);
    state.counters["startToFirstFrameMs"] = seconds * 1000;
  }
  Log::SetSink(previous);
}
BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_WindowFrame(benchmark::State& state) {
  const GameTables* tables = ShippedTables();
  if (!tables || tables->levelDB.dataList.empty()) {
    state.SkipWithError("the shipped tables cannot be loaded");
    return;
  }
  Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
  {
    WindowGame game(*tables);
    if (!game.IsOpen()) {
      Log::SetSink(previous);
      state.SkipWithError("no display to open a window on (run under xvfb-run)");
      return;
    }
    game.Frame();
    state.counters["rssBeforeBeamsMB"] = RssMegabytes();
    game.Advance(kWarmUpSeconds);
    std::vector<double> frames, gameFrames, drawFrames, ours, processFrames;
    std::vector<FrameParts> parts;
    size_t beams = 0;
    for (auto _ : state) {
      const int stepsBefore = game.Steps();
      const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID), processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
      game.Frame();
      const double spent = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
      state.SetIterationTime(spent);
      frames.push_back(spent);
      const WindowFrameTimes& times = game.Times();
      gameFrames.push_back(times.game);
      drawFrames.push_back(times.draw);
      ours.push_back(times.game + times.draw);
      parts.push_back({game.Steps() - stepsBefore, times});
      processFrames.push_back(CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
      beams += game.Beams();
    }
    const auto report = [&state](const std::string& name, const std::vector<double>& values) {
      state.counters[name + "MedianMs"] = Percentile(values, 0.5) * 1000;
      state.counters[name + "P99Ms"] = Percentile(values, 0.99) * 1000;
    };
    report("cpu", frames);
    report("game", gameFrames);
    report("draw", drawFrames);
    report("gameAndDraw", ours);
    report("withRasterizer", processFrames);
    report("game1Step", GameTimesWithSteps(parts, 1));
    report("game2Steps", GameTimesWithSteps(parts, 2));
    PrintSlowestFrames(parts, 8);
    state.counters["beamsInFlight"] = frames.empty() ? 0 : static_cast<double>(beams) / static_cast<double>(frames.size());
  }
  state.counters["peakRssMB"] = PeakRssMegabytes();
  Log::SetSink(previous);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kMeasuredFrames);

}  // namespace
