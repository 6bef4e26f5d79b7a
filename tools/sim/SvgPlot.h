#pragma once
#include <filesystem>
#include <string>

struct SimResult;

/// A picture of the run for designers: the level reached (steps, right axis) and the gold per
/// second (logarithmic, left axis) over game time in hours, with the final purchase marked.
std::string SimPlotSvg(const SimResult& result);

/// Writes SimPlotSvg to `file`; false with the reason in `error` when it cannot be written.
bool WriteSimPlot(const SimResult& result, const std::filesystem::path& file, std::string& error);
