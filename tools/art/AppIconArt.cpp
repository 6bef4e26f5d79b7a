#include "tools/art/SpriteDef.h"

namespace Art {

void AddAppIcon(std::vector<SpriteDef>&) {}

}  // namespace Art
