#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace Art {

/// Pixel widths of the edges that nine-slice drawing keeps unstretched.
struct NineSlice {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool IsZero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};

/// One picture of the game: where it goes, its size and how to draw it.
struct SpriteDef {
  std::string path;  ///< resource path below assets/, without extension ("Sprites/Prop/Add")
  int width = 0, height = 0;
  NineSlice border;     ///< zero for pictures drawn whole
  bool dither = false;  ///< for wide smooth gradients that would show bands
  std::function<void(Canvas&)> draw;
};

/// Draws the sprite on a fresh transparent canvas of its size.
Canvas Render(const SpriteDef& sprite);

/// Every picture of the game, in a fixed order.
std::vector<SpriteDef> AllSprites();

void AddPropSprites(std::vector<SpriteDef>& out);
void AddBoardSprites(std::vector<SpriteDef>& out);
void AddIconSprites(std::vector<SpriteDef>& out);
void AddUiSprites(std::vector<SpriteDef>& out);
void AddAppIcon(std::vector<SpriteDef>& out);
/// The app icon for the browser's home screen and install prompt: 192 and 512 pixels, and a
/// maskable 512 whose picture keeps inside the safe circle (paths are file names).
std::vector<SpriteDef> WebAppIcons();

}  // namespace Art
