/*
 * Hands toast texts from game code to the platform subsystem, which displays or records them.
 */
#include "shell/util/KVToast.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace KVToast {

void Toast::ShowToast(const std::string& toastMsg, bool /*isLong*/) {
  Engine::Get().Subsystem<Platform>().ShowToast(toastMsg);
}

}  // namespace KVToast
