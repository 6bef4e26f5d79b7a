#include "app/WindowLoop.h"

#include "engine/sdl/Window.h"

bool WindowLoop::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!window.RunFrame()) return false;
  }
  return true;
}

int WindowLoop::RunUntilQuit() {
  while (window.RunFrame()) {
  }
  return 0;
}
