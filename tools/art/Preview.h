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

/// A mock-up of the main screen (board, beams, props, tray, buttons, a pop-up panel) at
/// 540 × 960, laid out the way the game lays out its board, for judging the set as a whole.
Canvas ComposePreview(const RenderedSet& rendered);

}  // namespace Art
