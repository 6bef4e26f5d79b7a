#include "app/HeadlessLoop.h"

#include <cmath>
#include <csignal>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Set by the signal handler, read by the loop between frames: the only state a handler may
// safely touch.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

// Binds the stop signals for the life of the loop and restores what was there before.
class StopSignals {
 public:
  StopSignals() {
    stopSignal = 0;
    previousInt = std::signal(SIGINT, OnStopSignal);
    previousTerm = std::signal(SIGTERM, OnStopSignal);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals() {
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
  }

 private:
  void (*previousInt)(int);
  void (*previousTerm)(int);
};

std::string SignalName(int signal) {
  if (signal == SIGINT) return "SIGINT";
  if (signal == SIGTERM) return "SIGTERM";
  return "signal " + std::to_string(signal);
}

}  // namespace

int64_t FrameLoop::FramesFor(double seconds) {
  // The tolerance keeps a whole number of frames written as a decimal (0.1 s = 3 frames)
  // from gaining a frame through rounding error.
  constexpr double tolerance = 1e-6;
  return static_cast<int64_t>(std::ceil(seconds * framesPerSecond - tolerance));
}

bool HeadlessLoop::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !engine.hasQuit(); ++i) engine.Frame(frameSeconds);
  return !engine.hasQuit();
}

int HeadlessLoop::RunUntilQuit() {
  StopSignals signals;
  Log::Info("running headless until the game quits or SIGINT/SIGTERM arrives");
  while (!engine.hasQuit() && stopSignal == 0) engine.Frame(frameSeconds);
  if (stopSignal != 0) {
    engine.Quit();
    Log::Info("stopped by " + SignalName(stopSignal) + "; progress saved");
  }
  return 0;
}
