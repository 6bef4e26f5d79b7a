/*
 * Remembers the last applied state so SDL is called only on a change; the destructor re-enables
 * only what was disabled.
 */
#include "engine/sdl/SdlScreenSaver.h"

#include <SDL.h>

#include "engine/platform/Platform.h"

SdlScreenSaver::~SdlScreenSaver() { Follow(SleepTimeout::SystemSetting); }

void SdlScreenSaver::Follow(SleepTimeout timeout) {
  const bool disable = timeout == SleepTimeout::NeverSleep;
  if (disable == disabled) return;
  if (disable) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
  disabled = disable;
}
