#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/SimResult.h"

/// What makes players comparable: rows of one sweep share all of it, and only such rows are
/// merged into one pacing table.
struct SweepIdentity {
  std::string strategy = "greedy";
  double hours = 14;   ///< game time each player played
  std::string tables;  ///< digest of the table files the players played on
  std::string build;   ///< digest of the executable that played them

  bool operator==(const SweepIdentity&) const = default;
};

/// One player of a sweep as a row file keeps it: the raw figures, so that percentiles are
/// always taken over players and never over summaries.
struct PlayerRow {
  uint64_t seed = 1;
  SweepIdentity identity;
  SimResult result;  ///< without the per-minute samples
};

/// The row as one line of JSON (no line break): {"seed","strategy","hours","tables","build",
/// "levels":[{"level","reachedAt","goldPerSecond"}],"final","finalAt","gameSeconds",
/// "wallSeconds","peakBeams"}; times in game seconds (wallSeconds the player's own run), gold
/// per second as a number, every figure exact.
std::string RowLine(const PlayerRow& row);

/// Reads a line written by RowLine; false with the reason in `error` for anything else.
bool ReadRowLine(std::string_view line, PlayerRow& row, std::string& error);

/// Writes the rows, one line each, to a temporary name beside `file` and renames it to `file`
/// once it is complete, so that a run stopped half-way never leaves half a file. False with
/// the reason in `error`, and nothing at `file` changed, when it cannot be written.
bool WriteRowsFile(const std::vector<PlayerRow>& rows, const std::filesystem::path& file, std::string& error);

/// Which rows of the files a merge accepts.
struct MergeRules {
  bool allowGaps = false;  ///< seeds missing between the lowest and the highest are accepted
};

/// Reads row files for one pacing table: every row of the same identity as the first, no seed
/// twice and (unless allowed) no seed missing between the lowest and the highest. The rows come
/// back in seed order. False with the reason in `error`, naming the file and line, otherwise.
bool ReadRowsFiles(const std::vector<std::filesystem::path>& files, const MergeRules& rules,
                   std::vector<PlayerRow>& rows, std::string& error);
