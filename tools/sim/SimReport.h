#pragma once
#include <string>

#include "tools/sim/SimRun.h"

/// The run as one line of JSON: {"levels":[{"level":1,"reachedAt":0},…],"final":bool,
/// "finalAt":seconds or null,"gameSeconds":…,"wallSeconds":…,"peakBeams":…}. Times are game
/// seconds except wallSeconds.
std::string SimJson(const SimResult& result);

/// The run as a table for people: when each level was reached, how long it took and the gold
/// per second earned on it, then the final purchase, the speed of the run and the peak beams.
std::string SimTable(const SimResult& result);

/// Warning and error lines of the game's log, most frequent first; empty when there were none.
std::string SimLogSummary(const SimLogLines& lines);

/// Game seconds as h:mm:ss.
std::string FormatGameTime(double seconds);
