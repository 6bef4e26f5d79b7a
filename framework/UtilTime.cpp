/*
 * Formats numbers and durations as text and converts between DateTime and epoch milliseconds, with
 * the current time read from the engine's device clock.
 */
#include "framework/UtilTime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"

namespace Util {

std::string NumFormatting(int num) {
  // Widened first, because the magnitude of the lowest int does not fit in an int.
  const long long magnitude = std::llabs(static_cast<long long>(num));
  char text[24];
  std::snprintf(text, sizeof text, "%s%02lld", num < 0 ? "-" : "", magnitude);
  return text;
}

std::string GetStringByTime(int sec) {
  if (sec < 3600) return NumFormatting(sec / 60) + ":" + NumFormatting(sec % 60);
  // 3725 gives 1, then 125 / 60 = 2, then 5: "01:02:05".
  return NumFormatting(sec / 3600) + ":" + NumFormatting(sec % 3600 / 60) + ":" + NumFormatting(sec % 60);
}

int64_t DateTime2Mesc(DateTime date) {
  return std::chrono::round<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

DateTime Msec2DateTime(int64_t t) {
  return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::milliseconds(t)));
}

int64_t NowMesc() { return Engine::Get().Device().NowMs(); }

}  // namespace Util
