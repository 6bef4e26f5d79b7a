#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cmath>

int64_t SystemDeviceClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offsetMs;
}

int64_t FrameDeviceClock::NowMs() const {
  // The tolerance keeps a whole number of milliseconds summed from frames (3 frames = 100 ms)
  // from losing one to rounding error, over hours of frames; it is far below a frame's share of
  // a millisecond.
  constexpr double toleranceMs = 1e-3;
  return startMs + static_cast<int64_t>(std::floor(passedSeconds * 1000 + toleranceMs));
}
