#pragma once
#include <vector>

#include "tools/art/Canvas.h"
#include "tools/art/SpriteDef.h"

namespace Art {

/// One picture for reviewing the whole set on the game's dark background: every sprite in a
/// grid (nine-slice pictures stretched to show their slicing), the tinted pictures as the game
/// colours them, the whole pictures at 64 pixels, and mock-ups of the game's screens.
Canvas ComposeSheet(const std::vector<SpriteDef>& sprites);

}  // namespace Art
