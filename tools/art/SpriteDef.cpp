/*
 * Collects sprite definitions group by group and renders one by running its draw callback on a new
 * canvas.
 */
#include "tools/art/SpriteDef.h"

namespace Art {

Canvas Render(const SpriteDef& sprite) {
  Canvas canvas(sprite.width, sprite.height);
  // Calling an empty std::function would throw.
  if (sprite.draw) sprite.draw(canvas);
  return canvas;
}

std::vector<SpriteDef> AllSprites() {
  std::vector<SpriteDef> sprites;
  AddPropSprites(sprites);
  AddBoardSprites(sprites);
  AddIconSprites(sprites);
  AddUiSprites(sprites);
  AddAppIcon(sprites);
  return sprites;
}

}  // namespace Art
