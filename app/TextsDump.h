#pragma once
#include <string>

/// Every text on screen (active and non-empty; a world text also not faded out) as one line of
/// JSON, {"texts": [...]}, in scene and creation order. Each entry has its object's path, the
/// text, whether it spills out of its box or is cut ("overflows"), and where its characters are
/// drawn ("rect": [x, y, width, height] in window points, x from the left edge and y down from
/// the top edge), so that a check can find texts that cover each other.
std::string DumpTexts();
