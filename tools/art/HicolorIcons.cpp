/*
 * Picks the app icon out of its sprite definitions and redraws it for each hicolor size, saving
 * one PNG per size folder. The first failure ends the run and leaves the sizes already written on
 * disk.
 */
#include "tools/art/HicolorIcons.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "tools/art/Png.h"
#include "tools/art/SpriteDef.h"

namespace Art {

bool WriteHicolorIcons(const std::filesystem::path& themeDir, const std::string& iconName) {
  std::vector<SpriteDef> icons;
  AddAppIcon(icons);
  const auto appIcon = std::find_if(icons.begin(), icons.end(), [](const SpriteDef& s) { return s.path == "Sprites/Icon"; });
  if (appIcon == icons.end()) {
    Log::Error("art: the sprite set has no app icon");
    return false;
  }
  for (const int size : kHicolorSizes) {
    // The icon is drawn in design units, so each size is drawn afresh rather than scaled down.
    SpriteDef sized = *appIcon;
    sized.width = size;
    sized.height = size;
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    // For size 48 and icon name "game" this is themeDir/48x48/apps/game.png.
    const std::filesystem::path file = themeDir / folder / "apps" / (iconName + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A folder that already exists is not an error, so the icons can be written again over an
    // earlier run.
    if (error) {
      Log::Error("art: cannot make the folder " + file.parent_path().string() + ": " + error.message());
      return false;
    }
    // SavePng logs its own failure, so none is logged here.
    if (!SavePng(Render(sized), file, sized.dither)) return false;
  }
  return true;
}

}  // namespace Art
