/*
 * Turns local wall time into the whole-second count the services expect, also for times before the
 * eight-hour origin.
 */
#include "shell/launcher/HykbClock.h"

#include "shell/util/LocalTime.h"

namespace HykbClock {
namespace {

constexpr int64_t eightHoursMs = 8LL * 3600 * 1000;

// Rounds towards minus infinity, so the rest taken from it stays within 0 to 999 even for negative
// times: -1 ms gives second -1 with rest 999.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int64_t TimeSpanSeconds(int64_t localMs) {
  const int64_t ms = localMs - eightHoursMs;
  const int64_t seconds = FloorDiv(ms, 1000);
  const int64_t rest = ms - seconds * 1000;
  if (rest > 500 || (rest == 500 && seconds % 2 != 0)) return seconds + 1;
  return seconds;
}

std::string NowText() { return std::to_string(TimeSpanSeconds(LocalTime::NowMs())); }

}  // namespace HykbClock
