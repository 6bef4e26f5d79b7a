#pragma once
#include <cstdint>
#include <string>

/// The HYKB services count time as the local wall time minus 1970-01-01 08:00:00.
namespace HykbClock {

/// Seconds from 1970-01-01 08:00:00 to the local wall time `localMs` (milliseconds from
/// 1970-01-01 00:00:00 on the local clock), rounded to the nearest second, ties to even.
int64_t TimeSpanSeconds(int64_t localMs);
/// TimeSpanSeconds of the local time now, as decimal text.
std::string NowText();

}  // namespace HykbClock
