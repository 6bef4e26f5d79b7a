#include "tools/sim/SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>

#include "game/core/BigNumber.h"
#include "tools/sim/SimResult.h"

namespace {

constexpr double kWidth = 960, kHeight = 540;
constexpr double kLeft = 90, kRight = 70, kTop = 56, kBottom = 64;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;
constexpr const char* kGoldColour = "#e0a800";
constexpr const char* kLevelColour = "#2f6fdf";

// Where the plot's values land on the canvas.
struct Axes {
  double hours = 1;       // x range 0 … hours
  double lowDecade = 0;   // gold per second axis: 10^lowDecade … 10^highDecade
  double highDecade = 1;
  int maxLevel = 2;       // level axis: 1 … maxLevel

  double X(double seconds) const { return kLeft + seconds / 3600 / hours * kPlotWidth; }
  double GoldY(double perSecond) const {
    const double decade = perSecond > 0 ? std::clamp(std::log10(perSecond), lowDecade, highDecade) : lowDecade;
    return kTop + (highDecade - decade) / (highDecade - lowDecade) * kPlotHeight;
  }
  double LevelY(int level) const {
    return kTop + static_cast<double>(maxLevel - level) / (maxLevel - 1) * kPlotHeight;
  }
};

Axes MakeAxes(const SimResult& result) {
  Axes axes;
  axes.hours = std::max(result.gameSeconds / 3600, 1.0 / 60);
  double low = 0, high = 0;
  bool any = false;
  for (const SimSample& sample : result.samples) {
    if (sample.goldPerSecond <= 0) continue;
    const double decade = std::log10(sample.goldPerSecond);
    low = any ? std::min(low, decade) : decade;
    high = any ? std::max(high, decade) : decade;
    any = true;
  }
  axes.lowDecade = std::floor(low);
  axes.highDecade = std::max(std::ceil(high), axes.lowDecade + 1);
  for (const SimLevel& level : result.levels) axes.maxLevel = std::max(axes.maxLevel, level.level);
  return axes;
}

double HourStep(double hours) {
  for (double step : {0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 24.0}) {
    if (hours / step <= 14) return step;
  }
  return 48;
}

std::string Text(double x, double y, const std::string& text, const char* anchor, const char* colour = "#333") {
  return fmt::format(R"~(<text x="{:.1f}" y="{:.1f}" text-anchor="{}" fill="{}">{}</text>)~", x, y, anchor, colour,
                     text) +
         "\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return fmt::format(R"~(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" {}/>)~", x1, y1, x2, y2, style) + "\n";
}

std::string AmountLabel(double value) {
  std::string text = BigNumber(value).ToText();
  if (text.size() > 3 && text.find(".00") != std::string::npos) text.erase(text.find(".00"), 3);
  return text;
}

std::string Grid(const Axes& axes) {
  std::string svg;
  const double step = HourStep(axes.hours);
  for (double h = 0; h <= axes.hours + 1e-9; h += step) {
    const double x = kLeft + h / axes.hours * kPlotWidth;
    svg += Line(x, kTop, x, kTop + kPlotHeight, R"~(stroke="#e4e4e4")~");
    svg += Text(x, kTop + kPlotHeight + 20, fmt::format("{:g}", h), "middle");
  }
  const int decades = static_cast<int>(axes.highDecade - axes.lowDecade);
  const int decadeStep = std::max(1, (decades + 9) / 10);
  for (int d = static_cast<int>(axes.lowDecade); d <= static_cast<int>(axes.highDecade); d += decadeStep) {
    const double y = axes.GoldY(std::pow(10.0, d));
    svg += Line(kLeft, y, kLeft + kPlotWidth, y, R"~(stroke="#e4e4e4")~");
    svg += Text(kLeft - 8, y + 4, AmountLabel(std::pow(10.0, d)), "end", kGoldColour);
  }
  for (int level = 1; level <= axes.maxLevel; ++level) {
    svg += Text(kLeft + kPlotWidth + 10, axes.LevelY(level) + 4, std::to_string(level), "start", kLevelColour);
  }
  svg += fmt::format(R"~(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#999"/>)~", kLeft, kTop,
                     kPlotWidth, kPlotHeight) +
         "\n";
  svg += Text(kLeft + kPlotWidth / 2, kHeight - 18, "game time (hours)", "middle");
  svg += fmt::format(R"~(<text transform="translate(22 {:.1f}) rotate(-90)" text-anchor="middle" fill="{}">)~"
                     "gold per second</text>\n",
                     kTop + kPlotHeight / 2, kGoldColour);
  svg += fmt::format(R"~(<text transform="translate({:.1f} {:.1f}) rotate(90)" text-anchor="middle" fill="{}">)~"
                     "level</text>\n",
                     kWidth - 18, kTop + kPlotHeight / 2, kLevelColour);
  return svg;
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
    const double end = i + 1 < result.levels.size() ? result.levels[i + 1].reachedAt : result.gameSeconds;
    const double y = axes.LevelY(level.level);
    points += fmt::format("{:.1f},{:.1f} {:.1f},{:.1f} ", axes.X(level.reachedAt), y, axes.X(end), y);
  }
  return fmt::format(R"~(<polyline fill="none" stroke="{}" stroke-width="2.5" points="{}"/>)~", kLevelColour, points) +
         "\n";
}

std::string FinalMark(const SimResult& result, const Axes& axes) {
  if (!result.finalAt) return {};
  const double x = axes.X(*result.finalAt);
  return Line(x, kTop, x, kTop + kPlotHeight, R"~(stroke="#c03030" stroke-dasharray="6 4")~") +
         Text(x - 6, kTop + 16, "final purchase", "end", "#c03030");
}

std::string Legend() {
  std::string svg;
  svg += Line(kLeft + 12, kTop - 18, kLeft + 40, kTop - 18, fmt::format(R"~(stroke="{}" stroke-width="2.5")~", kLevelColour));
  svg += Text(kLeft + 46, kTop - 14, "level reached", "start");
  svg += Line(kLeft + 170, kTop - 18, kLeft + 198, kTop - 18, fmt::format(R"~(stroke="{}" stroke-width="1.5")~", kGoldColour));
  svg += Text(kLeft + 204, kTop - 14, "gold per second (per minute of play)", "start");
  return svg;
}

}  // namespace

std::string SimPlotSvg(const SimResult& result) {
  const Axes axes = MakeAxes(result);
  std::string svg = fmt::format(
      R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )~"
      R"~(font-family="sans-serif" font-size="13">)~"
      "\n",
      kWidth, kHeight);
  svg += fmt::format(R"~(<rect width="{}" height="{}" fill="white"/>)~", kWidth, kHeight) + "\n";
  svg += Grid(axes);
  svg += GoldLine(result, axes);
  svg += LevelSteps(result, axes);
  svg += FinalMark(result, axes);
  svg += Legend();
  svg += "</svg>\n";
  return svg;
}

bool WriteSimPlot(const SimResult& result, const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << SimPlotSvg(result);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}
