#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

bool SdlUrlOpener::Open(const std::string& url) {
  // Success means the system accepted the request, not that a page has loaded.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning(std::string("cannot open the address: ") + SDL_GetError());
  return false;
}
