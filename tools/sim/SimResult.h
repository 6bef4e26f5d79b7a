#pragma once
#include <cstddef>
#include <optional>
#include <vector>

/// One level of a simulated run.
struct SimLevel {
  int level = 1;
  double reachedAt = 0;      ///< game seconds at which the level started
  double goldPerSecond = 0;  ///< gold paid by beams per game second while on the level
};

/// A point of the run's history, for the plot.
struct SimSample {
  double time = 0;  ///< game seconds
  int level = 1;
  double goldPerSecond = 0;  ///< over the period that ends here
};

/// What a simulated run found.
struct SimResult {
  std::vector<SimLevel> levels;  ///< in the order reached, the first at 0
  bool final = false;            ///< the final purchase was made
  std::optional<double> finalAt;  ///< game seconds of the final purchase
  double gameSeconds = 0;         ///< game time played
  double wallSeconds = 0;         ///< time the run took
  size_t peakBeams = 0;           ///< most beams in flight at once
  std::vector<SimSample> samples;
};
