#pragma once
#include <cstdint>
#include <string>

#include "framework/UtilTime.h"

/// Date checks of the shell, on the device's local calendar.
namespace Util {

/// True when today's local date is on or after the given date.
bool DateTimeLimit(int year, int month, int day);
/// Whole seconds from 0001-01-01 00:00:00 to `dt`.
int64_t DateTime2SecondTime(DateTime dt);
/// Local year, month and day without leading zeros: 5 January 2024 gives "202415".
std::string GetTodayTimeStr();
/// True at the first call of each local day (stored under "lastEnterYear", "lastEnterMonth",
/// "lastEnterDay"); false when those keys already hold today.
bool IsTodayFirstEnterGame();
/// True exactly once per installation ("IsFirstEnterGame" goes from 0 to 1).
bool IsFirstEnterGame();

}  // namespace Util
