/*
 * Draws the list positions that GetRandomValueInArray uses from the engine's random source.
 */
#include "shell/util/UtilLists.h"

#include "engine/core/Engine.h"

namespace Util {

int RandomIndex(int count) { return Engine::Get().Rng().Range(0, count); }

}  // namespace Util
