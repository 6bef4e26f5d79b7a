/*
 * Both run methods repeat RunFrame, which advances the window by one frame and reports whether the
 * game is still running.
 */
#include "app/WindowLoop.h"

#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/Window.h"

bool WindowLoop::RunFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    if (!RunFrame()) return false;
  }
  return true;
}

int WindowLoop::RunUntilQuit() {
  Log::Info("running in the window until it closes, the game quits or SIGTERM, SIGINT or SIGHUP arrives");
  while (RunFrame()) {
  }
  return 0;
}

bool WindowLoop::RunFrame() {
  // Checked before the frame, so a noted signal quits the engine without another frame being run.
  if (StopSignals::QuitOnSignal(engine)) return false;
  const bool running = window.RunFrame();
  // The last frame's quit puts the screen sleep back to the system setting.
  screenSaver.Follow(platform.sleepTimeout);
  return running;
}
