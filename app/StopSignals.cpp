#include "app/StopSignals.h"

#include <array>
#include <csignal>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<int, 3> stopSignals{SIGTERM, SIGINT, SIGHUP};

// Set by the handler, read by the loops between frames: the only state a handler may safely
// touch.
volatile std::sig_atomic_t stopSignal = 0;

// The handlers that were bound before, in the order of stopSignals.
std::array<void (*)(int), stopSignals.size()> previousHandlers{};

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

std::string SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  for (size_t i = 0; i < stopSignals.size(); ++i) previousHandlers[i] = std::signal(stopSignals[i], OnStopSignal);
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < stopSignals.size(); ++i) std::signal(stopSignals[i], previousHandlers[i]);
}

bool StopSignals::QuitOnSignal(Engine& engine) {
  const int signal = stopSignal;
  if (signal == 0) return false;
  engine.Quit();
  // The quit waited for the disk: what it could not take, the store names as it closes.
  if (engine.Prefs().HasPendingWrites()) Log::Error("stopped by " + SignalName(signal) + "; progress not saved");
  else Log::Info("stopped by " + SignalName(signal) + "; progress saved");
  return true;
}
