#pragma once
#include <array>
#include <filesystem>
#include <string>

namespace Art {

/// The pixel sizes of the app icon in a desktop's icon theme (hicolor), from menu lists to
/// software centres.
inline constexpr std::array<int, 9> kHicolorSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

/// Draws the app icon, the same art as the web build's, at every hicolor size into
/// `themeDir`/<N>x<N>/apps/`iconName`.png. Returns false, with a log line, when a file cannot
/// be written.
bool WriteHicolorIcons(const std::filesystem::path& themeDir, const std::string& iconName);

}  // namespace Art
