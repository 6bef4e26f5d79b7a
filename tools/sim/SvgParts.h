#pragma once
#include <filesystem>
#include <string>

/// Pieces shared by the simulator's pictures: a 960 × 540 canvas with the plot area inside its
/// margins, game time in hours along x.
namespace svg {

constexpr double kWidth = 960, kHeight = 540;
constexpr double kLeft = 90, kRight = 70, kTop = 56, kBottom = 64;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;

/// The opening tag and the white background.
std::string Open();
std::string Close();
std::string Text(double x, double y, const std::string& text, const char* anchor, const char* colour = "#333");
std::string Line(double x1, double y1, double x2, double y2, const std::string& style);
/// Vertical grid lines with hour labels over 0 … hours, the plot area's frame and the x title.
std::string HourGrid(double hours);
/// The x position of a game time on an axis of 0 … hours.
inline double X(double seconds, double hours) { return kLeft + seconds / 3600 / hours * kPlotWidth; }

/// Writes a picture to `file`; false with the reason in `error` when it cannot be written.
bool WriteFile(const std::string& picture, const std::filesystem::path& file, std::string& error);

}  // namespace svg
