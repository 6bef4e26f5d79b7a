#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"
#include "tools/art/SpriteDef.h"

namespace Art {

struct RenderedSprite {
  Canvas picture;
  NineSlice border;
};
using RenderedSet = std::map<std::string, RenderedSprite>;

RenderedSet RenderAll(const std::vector<SpriteDef>& sprites);

/// Three mock-ups of the game's screen at 540 × 960 side by side, built from the sprites for
/// judging the set as a whole: the main screen (board laid out as the game lays it out, beams,
/// props, tray, buttons), the mission pop-up and the level ring with the settings switches.
Canvas ComposePreview(const RenderedSet& rendered);

}  // namespace Art
