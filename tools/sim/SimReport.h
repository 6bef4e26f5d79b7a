#pragma once
#include <string>

#include "tools/sim/SimRun.h"

/// The run as one line of JSON: {"levels":[{"level":1,"reachedAt":0,"goldPerSecond":"1.54K"},…],
/// "final":bool,"finalAt":seconds or null,"gameSeconds":…,"wallSeconds":…,"peakBeams":…}. Times
/// are game seconds except wallSeconds; gold per second is in the game's text form.
std::string SimJson(const SimResult& result);

/// The run as a table for people: when each level was reached, how long it took and the gold
/// per second earned on it, then the final purchase, the speed of the run and the peak beams.
std::string SimTable(const SimResult& result);

/// Warning and error lines of the game's log, most frequent first; empty when there were none.
std::string SimLogSummary(const SimLogLines& lines);

/// Gold per second in the game's text form of amounts ("1.54K").
std::string GoldRate(double perSecond);

/// Game seconds as h:mm:ss.
std::string FormatGameTime(double seconds);
