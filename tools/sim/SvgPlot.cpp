/*
 * Draws one run as an SVG picture. MakeAxes first goes through the samples and levels to find the
 * ranges; the drawing functions then place everything through that one Axes, so the grid, labels
 * and curves agree. The parts are joined from back to front, and WriteSimPlot saves the result.
 */
#include "tools/sim/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/core/BigNumber.h"
#include "tools/sim/SimResult.h"
#include "tools/sim/SvgParts.h"

namespace {

using namespace svg;

constexpr const char* kGoldColour = "#e0a800";
constexpr const char* kLevelColour = "#2f6fdf";

// Where the plot's values land on the canvas.
struct Axes {
  double hours = 1;       // x range 0 … hours
  double lowDecade = 0;   // gold per second axis: 10^lowDecade … 10^highDecade
  double highDecade = 1;
  int maxLevel = 2;       // level axis: 1 … maxLevel

  double X(double seconds) const { return svg::X(seconds, hours); }
  double GoldY(double perSecond) const {
    // Zero has no logarithm, so a rate of zero or less is put on the bottom edge; other rates are
    // held inside the axis.
    const double decade = perSecond > 0 ? std::clamp(std::log10(perSecond), lowDecade, highDecade) : lowDecade;
    // Canvas y grows downwards, hence the distance from the top decade: on an axis of 0 to 4, a
    // rate of 100 is decade 2 and lands halfway down, at 56 + 210 = 266.
    return kTop + (highDecade - decade) / (highDecade - lowDecade) * kPlotHeight;
  }
  double LevelY(int level) const {
    return kTop + static_cast<double>(maxLevel - level) / (maxLevel - 1) * kPlotHeight;
  }
};

Axes MakeAxes(const SimResult& result) {
  Axes axes;
  // At least one minute, so that a run of no length does not divide by zero.
  axes.hours = std::max(result.gameSeconds / 3600, 1.0 / 60);
  double low = 0, high = 0;
  // The first positive rate sets both ends. Starting from the zeros instead would stretch the axis
  // of a run between 1000 and 5000 down to 1.
  bool any = false;
  for (const SimSample& sample : result.samples) {
    if (sample.goldPerSecond <= 0) continue;
    const double decade = std::log10(sample.goldPerSecond);
    low = any ? std::min(low, decade) : decade;
    high = any ? std::max(high, decade) : decade;
    any = true;
  }
  axes.lowDecade = std::floor(low);
  // Keeps at least one decade between the ends: a constant rate of 100 gives 2 to 3, and a run
  // without positive rates 0 to 1.
  axes.highDecade = std::max(std::ceil(high), axes.lowDecade + 1);
  for (const SimLevel& level : result.levels) axes.maxLevel = std::max(axes.maxLevel, level.level);
  return axes;
}

std::string AmountLabel(double value) {
  std::string text = BigNumber(value).ToText();
  // Shortens round amounts: a text like "1.00K" becomes "1K".
  if (text.size() > 3 && text.find(".00") != std::string::npos) text.erase(text.find(".00"), 3);
  return text;
}

std::string Grid(const Axes& axes) {
  std::string out = svg::HourGrid(axes.hours);
  const int decades = static_cast<int>(axes.highDecade - axes.lowDecade);
  // Decades divided by ten, rounded up, which keeps the labels from crowding: 10 decades are
  // labelled one by one, 25 in steps of 3.
  const int decadeStep = std::max(1, (decades + 9) / 10);
  for (int d = static_cast<int>(axes.lowDecade); d <= static_cast<int>(axes.highDecade); d += decadeStep) {
    const double y = axes.GoldY(std::pow(10.0, d));
    out += Line(kLeft, y, kLeft + kPlotWidth, y, R"~(stroke="#e4e4e4")~");
    out += Text(kLeft - 8, y + 4, AmountLabel(std::pow(10.0, d)), "end", kGoldColour);
  }
  for (int level = 1; level <= axes.maxLevel; ++level) {
    out += Text(kLeft + kPlotWidth + 10, axes.LevelY(level) + 4, std::to_string(level), "start", kLevelColour);
  }
  out += fmt::format(R"~(<text transform="translate(22 {:.1f}) rotate(-90)" text-anchor="middle" fill="{}">)~"
                     "gold per second</text>\n",
                     kTop + kPlotHeight / 2, kGoldColour);
  out += fmt::format(R"~(<text transform="translate({:.1f} {:.1f}) rotate(90)" text-anchor="middle" fill="{}">)~"
                     "level</text>\n",
                     kWidth - 18, kTop + kPlotHeight / 2, kLevelColour);
  return out;
}

std::string GoldLine(const SimResult& result, const Axes& axes) {
  std::string points;
  for (const SimSample& sample : result.samples) {
    points += fmt::format("{:.1f},{:.1f} ", axes.X(sample.time), axes.GoldY(sample.goldPerSecond));
  }
  return fmt::format(R"~(<polyline fill="none" stroke="{}" stroke-width="1.5" points="{}"/>)~", kGoldColour, points) +
         "\n";
}

std::string LevelSteps(const SimResult& result, const Axes& axes) {
  std::string points;
  for (size_t i = 0; i < result.levels.size(); ++i) {
    const SimLevel& level = result.levels[i];
    // A level lasts until the next one is reached, the last one until the run ends.
    const double end = i + 1 < result.levels.size() ? result.levels[i + 1].reachedAt : result.gameSeconds;
    const double y = axes.LevelY(level.level);
    // Two points at the same height make the flat part. The next level starts at the x where this
    // one ends, so the polyline joins them with an upright step.
    points += fmt::format("{:.1f},{:.1f} {:.1f},{:.1f} ", axes.X(level.reachedAt), y, axes.X(end), y);
  }
  return fmt::format(R"~(<polyline fill="none" stroke="{}" stroke-width="2.5" points="{}"/>)~", kLevelColour, points) +
         "\n";
}

std::string FinalMark(const SimResult& result, const Axes& axes) {
  // A run without the final purchase adds nothing to the picture.
  if (!result.finalAt) return {};
  const double x = axes.X(*result.finalAt);
  return Line(x, kTop, x, kTop + kPlotHeight, R"~(stroke="#c03030" stroke-dasharray="6 4")~") +
         Text(x - 6, kTop + 16, "final purchase", "end", "#c03030");
}

std::string Legend() {
  std::string out;
  // The legend sits in the top margin, above the frame, with the stroke widths of the curves it
  // explains.
  out += Line(kLeft + 12, kTop - 18, kLeft + 40, kTop - 18, fmt::format(R"~(stroke="{}" stroke-width="2.5")~", kLevelColour));
  out += Text(kLeft + 46, kTop - 14, "level reached", "start");
  out += Line(kLeft + 170, kTop - 18, kLeft + 198, kTop - 18, fmt::format(R"~(stroke="{}" stroke-width="1.5")~", kGoldColour));
  out += Text(kLeft + 204, kTop - 14, "gold per second (per minute of play)", "start");
  return out;
}

}  // namespace

std::string SimPlotSvg(const SimResult& result) {
  const Axes axes = MakeAxes(result);
  std::string out = Open();
  // Later elements cover earlier ones, so the grid comes first and the curves lie over it.
  out += Grid(axes);
  out += GoldLine(result, axes);
  out += LevelSteps(result, axes);
  out += FinalMark(result, axes);
  out += Legend();
  out += Close();
  return out;
}

bool WriteSimPlot(const SimResult& result, const std::filesystem::path& file, std::string& error) {
  return svg::WriteFile(SimPlotSvg(result), file, error);
}
