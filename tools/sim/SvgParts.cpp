/*
 * Builds SVG fragments as strings, which callers join between Open and Close and save with
 * WriteFile. HourGrid draws the frame and time axis on the plot area set by the header's
 * constants, on the same scale as X, so curves placed with X line up with its grid.
 */
#include "tools/sim/SvgParts.h"

#include <fmt/format.h>
#include <fstream>

namespace svg {
namespace {

double HourStep(double hours) {
  for (double step : {0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 24.0}) {
    if (hours / step <= 14) return step;
  }
  return 48;
}

}  // namespace

std::string Open() {
  return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )~"
                     R"~(font-family="sans-serif" font-size="13">)~"
                     "\n"
                     R"~(<rect width="{0}" height="{1}" fill="white"/>)~"
                     "\n",
                     kWidth, kHeight);
}

std::string Close() { return "</svg>\n"; }

// The text goes in unescaped, so it must already be valid as SVG content.
std::string Text(double x, double y, const std::string& text, const char* anchor, const char* colour) {
  return fmt::format(R"~(<text x="{:.1f}" y="{:.1f}" text-anchor="{}" fill="{}">{}</text>)~", x, y, anchor, colour,
                     text) +
         "\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return fmt::format(R"~(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" {}/>)~", x1, y1, x2, y2, style) + "\n";
}

std::string HourGrid(double hours) {
  std::string out;
  const double step = HourStep(hours);
  // The small allowance keeps the last line when `hours` lies a hair below a multiple of the step.
  // `hours` must be above zero, as the position is divided by it.
  for (double h = 0; h <= hours + 1e-9; h += step) {
    const double x = kLeft + h / hours * kPlotWidth;
    out += Line(x, kTop, x, kTop + kPlotHeight, R"~(stroke="#e4e4e4")~");
    out += Text(x, kTop + kPlotHeight + 20, fmt::format("{:g}", h), "middle");
  }
  out += fmt::format(R"~(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#999"/>)~", kLeft, kTop,
                     kPlotWidth, kPlotHeight) +
         "\n";
  out += Text(kLeft + kPlotWidth / 2, kHeight - 18, "game time (hours)", "middle");
  return out;
}

bool WriteFile(const std::string& picture, const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << picture;
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace svg
