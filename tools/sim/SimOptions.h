#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  std::optional<std::filesystem::path> rows;   ///< one JSON line per player into this file
};

/// What `beamora sim merge` was asked to do.
struct MergeOptions {
  std::vector<std::filesystem::path> files;  ///< row files written with --rows
  bool json = false;
  std::optional<std::filesystem::path> plot;
  bool allowGaps = false;  ///< merge even when seeds are missing between the lowest and the highest
};
