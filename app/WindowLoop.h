#pragma once
#include "app/FrameLoop.h"
#include "engine/sdl/SdlScreenSaver.h"

class Platform;
class Window;

/// Runs the engine's frames in the game window: events in, one frame, drawn and paced. After
/// each frame the screen saver follows the platform's screen sleep setting.
class WindowLoop final : public FrameLoop {
 public:
  WindowLoop(Window& window, Platform& platform) : window(window), platform(platform) {}

  bool RunFrames(int64_t frames) override;
  /// Runs until the player closes the window or the game quits. Returns 0.
  int RunUntilQuit() override;

 private:
  bool RunFrame();

  Window& window;
  Platform& platform;
  SdlScreenSaver screenSaver;
};
