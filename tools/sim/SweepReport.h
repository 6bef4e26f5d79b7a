#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/SimResult.h"

/// The middle and the spread of one figure over the players.
struct Spread {
  double median = 0;
  double low = 0;   ///< 10th percentile
  double high = 0;  ///< 90th percentile
};

/// One level over all the players who reached it.
struct SweepLevel {
  int level = 1;
  int players = 0;        ///< how many reached it
  Spread reachedAt;       ///< game seconds
  Spread secondsOnLevel;  ///< until the next level, or the end of the run
  double goldPerSecond = 0;  ///< median
};

/// The pacing of a sweep: what the README's table shows.
struct SweepStats {
  int players = 0;
  std::vector<SweepLevel> levels;  ///< by level id
  int finalPlayers = 0;            ///< how many made the final purchase
  std::optional<Spread> finalAt;   ///< game seconds, over those who made it
};

/// The `share` (0 … 1) percentile of `values`, interpolating between neighbours; 0 when empty.
double Percentile(std::vector<double> values, double share);

SweepStats SummariseSweep(const std::vector<SimResult>& runs);

/// What the sweep was, for the reports' headings.
struct SweepLabel {
  uint64_t firstSeed = 1;
  uint64_t lastSeed = 1;  ///< players fewer than the seeds from first to last: some are missing
  double hours = 14;
  int jobs = 1;            ///< players at a time; for a merge, the row files
  double wallSeconds = 0;  ///< the sweep's duration; for a merge, the players' runs added up
  bool merged = false;     ///< made from row files by `beamora sim merge`
};

/// The pacing table as Markdown (so it can go into the README as it is), then a line naming the
/// sweep and its duration.
std::string SweepTable(const SweepStats& stats, const SweepLabel& label);

/// The same as one line of JSON: {"players","firstSeed","hours","jobs","wallSeconds","levels":
/// [{"level","players","reachedAt","secondsOnLevel","goldPerSecond"}],"final":{"players",
/// "finalAt"}}; spreads are {"median","p10","p90"} in game seconds, gold per second in text form.
std::string SweepJson(const SweepStats& stats, const SweepLabel& label);
