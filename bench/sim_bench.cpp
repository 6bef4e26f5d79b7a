// The balance simulator against the least its board's work can cost. One run plays what
// `beamora sim --hours 12 --seed 1` plays and records every beam-into-prop event (the prop's
// type and values, the value the beam brought); a tight loop then does the same arithmetic
// over those events with the game's own BigNumber and PropEffect::Apply. The ratio of the two
// times is how far the simulator is from the limit its events set: the rest is the cost of
// the frames around them (physics, tweens, bookkeeping, the panels).
//
// The events are recorded without touching the game: the link step puts RecordedApply in
// place of every call to PropEffect::Apply made from the game's libraries (--wrap), and
// RecordedFrame in place of Engine::Frame, so that only calls made during frames count (the
// simulated player's board model calls Apply too, between frames, to weigh its moves).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/board/PropEffect.h"
#include "game/core/BigNumber.h"
#include "game/core/tables/TableLoader.h"
#include "tools/sim/SimRun.h"

namespace {

struct PropEvent {
  PropType type;
  PropEffectValues values;
  BigNumber value;  ///< the beam's value as it reached the prop
};

// Where the wrappers below put what they see; they are called from the game, which knows
// nothing of the benchmark, so this cannot be handed to them.
std::vector<PropEvent> recorded;
bool inFrame = false;

}  // namespace

BigNumber RealApply(PropType type, const BigNumber& value, const PropEffectValues& values) asm(
    "__real__ZN10PropEffect5ApplyE8PropTypeRK9BigNumberRK16PropEffectValues");
BigNumber RecordedApply(PropType type, const BigNumber& value, const PropEffectValues& values) asm(
    "__wrap__ZN10PropEffect5ApplyE8PropTypeRK9BigNumberRK16PropEffectValues");
void RealFrame(Engine* engine, double dt) asm("__real__ZN6Engine5FrameEd");
void RecordedFrame(Engine* engine, double dt) asm("__wrap__ZN6Engine5FrameEd");

BigNumber RecordedApply(PropType type, const BigNumber& value, const PropEffectValues& values) {
  if (inFrame) recorded.push_back({type, values, value});
  return RealApply(type, value, values);
}

void RecordedFrame(Engine* engine, double dt) {
  inFrame = true;
  RealFrame(engine, dt);
  inFrame = false;
}

namespace {

constexpr double kHours = 12;
constexpr uint64_t kSeed = 1;
constexpr int kLoopRuns = 20;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The fastest of several runs over the events: each applies every event to the value it
// recorded, as the board did, and keeps the results from being optimised away.
double TightLoopSeconds(const std::vector<PropEvent>& events) {
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < kLoopRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (const PropEvent& e : events) {
      BigNumber result = PropEffect::Apply(e.type, e.value, e.values);
      benchmark::DoNotOptimize(result);
    }
    best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
  }
  return best;
}

void BM_SimulatorAgainstTightLoop(benchmark::State& state) {
  GameTables tables;
  std::string error;
  if (!LoadGameTables(Resources(Resources::DefaultRoot()), tables, error)) {
    state.SkipWithError(("the shipped tables cannot be loaded: " + error).c_str());
    return;
  }
  SimSettings settings;
  settings.hours = kHours;
  settings.seed = kSeed;
  double simulatorSeconds = 0, loopSeconds = 0;
  for (auto _ : state) {
    recorded.clear();
    recorded.reserve(1 << 20);
    const auto start = std::chrono::steady_clock::now();
    const SimResult result = RunSimulation(tables, settings);
    simulatorSeconds = Seconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(result.gameSeconds);
    loopSeconds = TightLoopSeconds(recorded);
  }
  state.counters["events"] = static_cast<double>(recorded.size());
  state.counters["simulatorSeconds"] = simulatorSeconds;
  state.counters["tightLoopMs"] = loopSeconds * 1e3;
  state.counters["tightLoopNsPerEvent"] = recorded.empty() ? 0 : loopSeconds * 1e9 / static_cast<double>(recorded.size());
  state.counters["distance"] = loopSeconds > 0 ? simulatorSeconds / loopSeconds : 0;
}
BENCHMARK(BM_SimulatorAgainstTightLoop)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
