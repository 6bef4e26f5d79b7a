#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/Generator.h"
#include "tools/art/HicolorIcons.h"
#include "tools/art/Png.h"

// beamora_art ASSETS_DIR writes every picture of the game below ASSETS_DIR/Sprites together
// with its manifest; --sheet FILE.png composes the whole set on one picture for review;
// --hicolor DIR --icon-name NAME draws the app icon for a desktop's icon theme; --web-icons DIR
// writes the browser build's app icons into DIR.
int main(int argc, char** argv) {
  CLI::App app{"Draws every picture of Beamora from geometry."};
  std::string assetsDir;
  std::string sheet;
  app.add_option("ASSETS_DIR", assetsDir,
                 "folder that receives Sprites/ and Sprites/manifest.json (the game's assets/)");
  app.add_option("--sheet", sheet, "also write a contact sheet of every sprite to this PNG file");
  std::string hicolorDir;
  std::string iconName;
  CLI::Option* hicolor = app.add_option("--hicolor", hicolorDir,
                                        "also write the app icon at the icon theme's sizes into DIR/<N>x<N>/apps/");
  app.add_option("--icon-name", iconName, "file name of the icon theme's pictures, without .png")->needs(hicolor);
  hicolor->needs("--icon-name");
  std::string webIconsDir;
  app.add_option("--web-icons", webIconsDir, "also write the browser build's app icons into this folder");
  CLI11_PARSE(app, argc, argv);
  if (assetsDir.empty() && sheet.empty() && hicolorDir.empty() && webIconsDir.empty()) {
    Log::Error("art: give an assets folder, --sheet FILE.png, --hicolor DIR, --web-icons DIR, or several");
    return 2;
  }
  if (!webIconsDir.empty()) {
    for (const Art::SpriteDef& icon : Art::WebAppIcons()) {
      if (!Art::SavePng(Art::Render(icon), std::filesystem::path(webIconsDir) / (icon.path + ".png"), icon.dither)) return 1;
    }
  }
  const std::vector<Art::SpriteDef> sprites = Art::AllSprites();
  if (!assetsDir.empty() && !Art::WriteSprites(sprites, assetsDir)) return 1;
  if (!sheet.empty() && !Art::SavePng(Art::ComposeSheet(sprites), sheet, false)) return 1;
  if (!hicolorDir.empty() && !Art::WriteHicolorIcons(hicolorDir, iconName)) return 1;
  Log::Info("art: " + std::to_string(sprites.size()) + " sprites");
  return 0;
}
