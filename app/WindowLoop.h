#pragma once
#include "app/FrameLoop.h"

class Window;

/// Runs the engine's frames in the game window: events in, one frame, drawn and paced.
class WindowLoop final : public FrameLoop {
 public:
  explicit WindowLoop(Window& window) : window(window) {}

  bool RunFrames(int64_t frames) override;
  /// Runs until the player closes the window or the game quits. Returns 0.
  int RunUntilQuit() override;

 private:
  Window& window;
};
