#include "app/HeadlessLoop.h"

#include <cmath>

#include "app/StopSignals.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int64_t FrameLoop::FramesFor(double seconds) {
  // The tolerance keeps a whole number of frames written as a decimal (0.1 s = 3 frames)
  // from gaining a frame through rounding error.
  constexpr double tolerance = 1e-6;
  return static_cast<int64_t>(std::ceil(seconds * framesPerSecond - tolerance));
}

bool HeadlessLoop::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !engine.hasQuit() && !StopSignals::QuitOnSignal(engine); ++i) {
    engine.Frame(frameSeconds);
  }
  return !engine.hasQuit();
}

int HeadlessLoop::RunUntilQuit() {
  Log::Info("running headless until the game quits or SIGTERM, SIGINT or SIGHUP arrives");
  while (!engine.hasQuit() && !StopSignals::QuitOnSignal(engine)) engine.Frame(frameSeconds);
  return 0;
}
