/*
 * Registers the merge subcommand and carries it out: parsing fills a MergeOptions, the row files
 * are read into one list of players, and that list goes through the same ReportSweep as a freshly
 * played sweep. Both steps that can fail leave their reason in one string, which goes to stderr.
 */
#include "tools/sim/MergeCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/sim/SweepOutput.h"

namespace {

constexpr int kPlotFailedStatus = 1;
constexpr int kRowsRefusedStatus = 2;

// What the merged players were: the row files stand where a sweep has its jobs, and the
// players' own run times added up where it has its duration.
SweepLabel MergedLabel(const std::vector<PlayerRow>& rows, size_t files) {
  // Needs at least one row, in ascending seed order: the first and last rows stand for the seed
  // range, and the first one's hours for everybody's. Two files whose players took 30 and 50
  // seconds in total give 2 jobs and add 80 seconds.
  SweepLabel label;
  label.firstSeed = rows.front().seed;
  label.lastSeed = rows.back().seed;
  label.hours = rows.front().identity.hours;
  label.jobs = static_cast<int>(files);
  for (const PlayerRow& row : rows) label.wallSeconds += row.result.wallSeconds;
  label.merged = true;
  return label;
}

}  // namespace

CLI::App* AddMergeCommand(CLI::App& sim, MergeOptions& options) {
  CLI::App* merge = sim.add_subcommand(
      "merge", "Prints the pacing table of the players in row files (--rows), as one sweep of them all would");
  merge->add_option("FILE", options.files, "Row files of the shards of a sweep")->required()->type_name("FILE.jsonl");
  merge->add_flag("--json", options.json, "Print one JSON object instead of the table");
  merge->add_option("--plot", options.plot, "Draw the median level and its 10th-90th percentile band into FILE.svg")
      ->type_name("FILE.svg");
  merge->add_flag("--allow-gaps", options.allowGaps,
                  "Merge even when seeds between the lowest and the highest are missing");
  return merge;
}

int RunMergeCommand(const MergeOptions& options) {
  std::vector<PlayerRow> rows;
  std::string error;
  if (!ReadRowsFiles(options.files, MergeRules{options.allowGaps}, rows, error)) {
    std::cerr << "beamora sim merge: " << error << "\n";
    return kRowsRefusedStatus;
  }
  if (!ReportSweep(rows, MergedLabel(rows, options.files.size()), options.json, options.plot, error)) {
    std::cerr << "beamora sim merge: " << error << "\n";
    return kPlotFailedStatus;
  }
  return 0;
}
