/*
 * Summarises the players' runs and prints the figures before it draws the plot from the same runs,
 * so a plot that cannot be written still leaves the figures on standard output.
 */
#include "tools/sim/SweepOutput.h"

#include <iostream>

#include "tools/sim/SvgParts.h"
#include "tools/sim/SweepPlot.h"

bool ReportSweep(const std::vector<PlayerRow>& rows, const SweepLabel& label, bool json,
                 const std::optional<std::filesystem::path>& plot, std::string& error) {
  std::vector<SimResult> runs;
  runs.reserve(rows.size());
  for (const PlayerRow& row : rows) runs.push_back(row.result);
  const SweepStats stats = SummariseSweep(runs);
  std::cout << (json ? SweepJson(stats, label) + "\n" : SweepTable(stats, label)) << std::flush;
  return !plot || svg::WriteFile(SweepPlotSvg(runs, label.hours), *plot, error);
}
