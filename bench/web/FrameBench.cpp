// The game's frame in the browser, on the scene of the desktop's window benchmark: the game
// scene from a saved game whose split props fan the beams out to about 2,000 in flight, with
// floating numbers on. After 20 s of game time undrawn, animation frames paced to the game's
// 30 frames a second (as its page runs them) each run one game frame and draw it; the game's part (the engine's frame) and the draw part (world and
// interface turned into WebGL calls) are timed with the page's clock. One JSON line of medians
// and 99th percentiles goes to <pre id="dumps">, then data-done is set.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameBenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"
#include "engine/web/BrowserCalls.h"
#include "engine/web/WebWindow.h"
#include "game/board/BoardHooks.h"
#include "game/board/GamePlay.h"
#include "scenes/GameScene.h"
#include "ui/UIViewHooks.h"

namespace {

using namespace bench;

constexpr int kMeasuredFrames = 450;
constexpr double kPaceSlackMs = 4;  // as the game's page paces a 60 Hz display to 30 frames

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

class FrameBench {
 public:
  explicit FrameBench(const GameTables& tables) : engine(Config()) {
    WriteWindowStressGame(engine.Prefs(), tables);
    window = WebWindow::Open(engine, "#canvas");
    if (window) BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  }
  ~FrameBench() { window.reset(); }

  bool IsOpen() const { return window != nullptr; }

  void Advance(int seconds) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) Step();
  }

  /// Whether the animation frame at `milliseconds` runs a game frame: the page paces the game to
  /// its 30 frames a second as the game's page does, so the browser has the same time to show
  /// each frame as a player's.
  bool FrameIsDue(double milliseconds) {
    if (lastFrameMs >= 0 && milliseconds - lastFrameMs + kPaceSlackMs < 1000.0 / kFramesPerSecond) return false;
    lastFrameMs = milliseconds;
    return true;
  }

  /// One measured frame; false once all are measured.
  bool MeasureFrame() {
    const double start = emscripten_get_now();
    Step();
    const double gameDone = emscripten_get_now();
    window->Draw();
    const double drawn = emscripten_get_now();
    game.push_back(gameDone - start);
    draw.push_back(drawn - gameDone);
    both.push_back(drawn - start);
    beams += GamePlay::HasInstance() ? GamePlay::Instance().lightList.size() : 0;
    return both.size() < kMeasuredFrames;
  }

  std::string Report() const {
    auto figure = [](const char* name, const std::vector<double>& values) {
      return std::string("\"") + name + "MedianMs\":" + std::to_string(Percentile(values, 0.5)) + ",\"" + name +
             "P99Ms\":" + std::to_string(Percentile(values, 0.99));
    };
    return "{" + figure("game", game) + "," + figure("draw", draw) + "," + figure("gameAndDraw", both) +
           ",\"beamsInFlight\":" + std::to_string(both.empty() ? 0 : beams / both.size()) +
           ",\"frames\":" + std::to_string(both.size()) + "}";
  }

 private:
  static EngineConfig Config() {
    EngineConfig config;
    config.seed = 11;
    config.deviceClock = std::make_unique<ManualDeviceClock>(kDeviceStartMs);
    return config;
  }
  void Step() {
    engine.Device().Advance(1000 / kFramesPerSecond);
    engine.Frame(kFrame);
  }

  // The hooks outlive the engine, whose objects call them while shutting down.
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
  std::unique_ptr<WebWindow> window;
  std::vector<double> game, draw, both;
  size_t beams = 0;
  double lastFrameMs = -1;
};

EM_BOOL OnFrame(double milliseconds, void* user) {
  auto* bench = static_cast<FrameBench*>(user);
  if (!bench->FrameIsDue(milliseconds)) return EM_TRUE;
  if (bench->MeasureFrame()) return EM_TRUE;
  beamora_report_dump(bench->Report().c_str());
  beamora_report_done(0);
  delete bench;
  return EM_FALSE;
}

}  // namespace

int main() {
  Log::SetSink([](Log::Level, std::string_view) {});
  const GameTables* tables = ShippedTables();
  if (!tables || tables->levelDB.dataList.empty()) {
    beamora_report_error("the shipped tables cannot be loaded");
    beamora_report_done(1);
    return 0;
  }
  auto bench = std::make_unique<FrameBench>(*tables);
  if (!bench->IsOpen()) {
    beamora_report_error("no WebGL 2 on the page's canvas");
    beamora_report_done(1);
    return 0;
  }
  bench->Advance(kWarmUpSeconds);
  emscripten_request_animation_frame_loop(OnFrame, bench.release());
  return 0;
}
