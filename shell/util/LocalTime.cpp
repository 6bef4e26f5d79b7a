/*
 * Converts the device's UTC millisecond clock to local time, either as calendar fields or as
 * shifted milliseconds.
 */
#include "shell/util/LocalTime.h"

#include "framework/UtilTime.h"

namespace LocalTime {

std::tm Now() {
  const std::time_t seconds = static_cast<std::time_t>(Util::NowMesc() / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

int64_t NowMs() {
  const int64_t utcMs = Util::NowMesc();
  const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds and is the one in force now, daylight saving included; at UTC+8 it is
  // 28800, which adds 28,800,000 ms.
  return utcMs + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace LocalTime
