#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// What `beamora sim` was asked to do.
struct SimOptions {
  std::string strategy = "greedy";             ///< how the simulated player decides
  double hours = 14;                           ///< game time to play, in hours
  uint64_t seed = 1;                           ///< fixes every random draw of the run
  bool json = false;                           ///< one JSON object on stdout instead of the table
  std::optional<std::filesystem::path> plot;   ///< SVG of level and gold per second over time
  std::optional<std::filesystem::path> assets; ///< tables from this asset folder
  std::optional<int> players;                  ///< a sweep: this many players, seeds seed … seed + players - 1
  std::optional<int> jobs;                     ///< players of a sweep run at once (default: the cores)
};
