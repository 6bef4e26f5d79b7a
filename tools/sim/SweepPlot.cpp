/*
 * Draws a whole sweep as one SVG picture. Curves samples each player's level at evenly spaced
 * times and takes percentiles across the players at each time; Points turns those series into
 * coordinates for the band and the median line. The axis, the band and the line share one maxLevel
 * and one `hours`, which keeps them aligned.
 */
#include "tools/sim/SweepPlot.h"

#include <algorithm>
#include <fmt/format.h>

#include "tools/sim/SimResult.h"
#include "tools/sim/SvgParts.h"
#include "tools/sim/SweepReport.h"

namespace {

using namespace svg;

// The number of intervals, so each curve has 241 points; over 14 hours they are 210 seconds apart.
constexpr int kPoints = 240;
constexpr const char* kLevelColour = "#2f6fdf";
constexpr const char* kBandColour = "#9dbcf2";

// The last level reached by then; the entries must be in order of time, as the search stops at the
// first later one. Times before the first entry get its level, and a run without entries counts as
// level 1.
int LevelAt(const SimResult& run, double seconds) {
  int level = run.levels.empty() ? 1 : run.levels.front().level;
  for (const SimLevel& entry : run.levels) {
    if (entry.reachedAt > seconds) break;
    level = entry.level;
  }
  return level;
}

// The median and the 10th and 90th percentile of the players' levels at each point in time.
struct LevelCurves {
  std::vector<double> times, median, low, high;
  // Starts at 2 because LevelY divides by maxLevel - 1.
  int maxLevel = 2;
};

LevelCurves Curves(const std::vector<SimResult>& runs, double hours) {
  LevelCurves curves;
  for (const SimResult& run : runs) {
    for (const SimLevel& level : run.levels) curves.maxLevel = std::max(curves.maxLevel, level.level);
  }
  std::vector<double> levels(runs.size());
  for (int i = 0; i <= kPoints; ++i) {
    const double seconds = hours * 3600 * i / kPoints;
    // A run that ended before this time keeps its last level, so every player counts at every
    // point. The buffer can be reused because Percentile sorts a copy.
    for (size_t r = 0; r < runs.size(); ++r) levels[r] = LevelAt(runs[r], seconds);
    curves.times.push_back(seconds);
    curves.median.push_back(Percentile(levels, 0.5));
    curves.low.push_back(Percentile(levels, 0.1));
    curves.high.push_back(Percentile(levels, 0.9));
  }
  return curves;
}

// Takes a fractional level, since a percentile can fall between two players: the median of levels
// 4 and 5 is drawn at 4.5.
double LevelY(double level, int maxLevel) { return kTop + (maxLevel - level) / (maxLevel - 1) * kPlotHeight; }

std::string Points(const LevelCurves& curves, const std::vector<double>& levels, double hours, bool backwards) {
  std::string points;
  for (size_t n = 0; n < levels.size(); ++n) {
    // Backwards gives the same points from right to left, as the band's lower edge needs.
    const size_t i = backwards ? levels.size() - 1 - n : n;
    points += fmt::format("{:.1f},{:.1f} ", X(curves.times[i], hours), LevelY(levels[i], curves.maxLevel));
  }
  return points;
}

std::string LevelAxis(int maxLevel) {
  std::string out;
  for (int level = 1; level <= maxLevel; ++level) {
    const double y = LevelY(level, maxLevel);
    out += Line(kLeft, y, kLeft + kPlotWidth, y, R"~(stroke="#f0f0f0")~");
    out += Text(kLeft - 10, y + 4, std::to_string(level), "end", kLevelColour);
  }
  out += fmt::format(R"~(<text transform="translate(40 {:.1f}) rotate(-90)" text-anchor="middle" fill="{}">)~"
                     "level</text>\n",
                     kTop + kPlotHeight / 2, kLevelColour);
  return out;
}

std::string FinalMark(const std::vector<SimResult>& runs, double hours) {
  std::vector<double> finals;
  for (const SimResult& run : runs) {
    // Players without the final purchase are left out, so if 3 of 10 made it the mark is the
    // median of those 3.
    if (run.finalAt) finals.push_back(*run.finalAt);
  }
  if (finals.empty()) return {};
  const double x = X(Percentile(finals, 0.5), hours);
  return Line(x, kTop, x, kTop + kPlotHeight, R"~(stroke="#c03030" stroke-dasharray="6 4")~") +
         Text(x - 6, kTop + 16, "median final purchase", "end", "#c03030");
}

std::string Legend(size_t players) {
  std::string out;
  out += Line(kLeft + 12, kTop - 18, kLeft + 40, kTop - 18, fmt::format(R"~(stroke="{}" stroke-width="2.5")~", kLevelColour));
  out += Text(kLeft + 46, kTop - 14, fmt::format("median level of {} players", players), "start");
  out += fmt::format(R"~(<rect x="{}" y="{}" width="28" height="10" fill="{}"/>)~", kLeft + 260, kTop - 23, kBandColour) +
         "\n";
  out += Text(kLeft + 294, kTop - 14, "10th–90th percentile", "start");
  return out;
}

}  // namespace

std::string SweepPlotSvg(const std::vector<SimResult>& runs, double hours) {
  // At least one minute, because the x positions are divided by it.
  hours = std::max(hours, 1.0 / 60);
  const LevelCurves curves = Curves(runs, hours);
  std::string out = Open();
  out += HourGrid(hours);
  out += LevelAxis(curves.maxLevel);
  // The outline runs along the 90th percentile to the right and back along the 10th, which closes
  // the band without crossing itself. The median is drawn after it and stays visible on top.
  out += fmt::format(R"~(<polygon fill="{}" fill-opacity="0.6" stroke="none" points="{}{}"/>)~", kBandColour,
                     Points(curves, curves.high, hours, false), Points(curves, curves.low, hours, true)) +
         "\n";
  out += fmt::format(R"~(<polyline fill="none" stroke="{}" stroke-width="2.5" points="{}"/>)~", kLevelColour,
                     Points(curves, curves.median, hours, false)) +
         "\n";
  out += FinalMark(runs, hours);
  out += Legend(runs.size());
  out += Close();
  return out;
}
