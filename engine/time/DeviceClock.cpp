#include "engine/time/DeviceClock.h"

#include <chrono>

int64_t SystemDeviceClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offsetMs;
}
