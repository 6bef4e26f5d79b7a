#include "app/WindowLoop.h"

#include "engine/platform/Platform.h"
#include "engine/sdl/Window.h"

bool WindowLoop::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!RunFrame()) return false;
  }
  return true;
}

int WindowLoop::RunUntilQuit() {
  while (RunFrame()) {
  }
  return 0;
}

bool WindowLoop::RunFrame() {
  const bool running = window.RunFrame();
  // The last frame's quit puts the screen sleep back to the system setting.
  screenSaver.Follow(platform.sleepTimeout);
  return running;
}
