#pragma once
#include <cstdint>
#include <ctime>

/// The device clock read as local wall time, the way the shell's dates and ids count it.
namespace LocalTime {

/// The device's local calendar date and time now (the device clock in the local time zone).
std::tm Now();
/// Milliseconds from 1970-01-01 00:00:00 to the local date and time now, as if both were on
/// one clock: the device clock plus the local zone's offset from UTC.
int64_t NowMs();

}  // namespace LocalTime
