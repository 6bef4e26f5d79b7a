#pragma once
#include <chrono>
#include <cstdint>
#include <string>

/// A point in time with the system clock's precision.
using DateTime = std::chrono::system_clock::time_point;

namespace Util {

/// Decimal text with at least two digits: 5 → "05", 123 → "123", -5 → "-05".
std::string NumFormatting(int num);
/// "MM:SS" below an hour, else "HH:MM:SS" with uncapped hours.
std::string GetStringByTime(int sec);
/// Milliseconds since 1970-01-01 00:00:00 UTC, rounded to the nearest (ties to even).
int64_t DateTime2Mesc(DateTime date);
DateTime Msec2DateTime(int64_t t);
/// The game's wall clock: the device clock in milliseconds since the epoch.
int64_t NowMesc();

}  // namespace Util
