#pragma once
#include "app/FrameLoop.h"
#include "engine/sdl/SdlScreenSaver.h"

class Engine;
class Platform;
class Window;

/// Runs the engine's frames in the game window: events in, one frame, drawn and paced. After
/// each frame the screen saver follows the platform's screen sleep setting.
class WindowLoop final : public FrameLoop {
 public:
  WindowLoop(Engine& engine, Window& window, Platform& platform)
      : engine(engine), window(window), platform(platform) {}

  /// Stops early, quitting the engine, when a stop signal arrives.
  bool RunFrames(int64_t frames) override;
  /// Runs until the player closes the window, the game quits or a stop signal arrives (see
  /// StopSignals). Returns 0.
  int RunUntilQuit() override;

 private:
  bool RunFrame();

  Engine& engine;
  Window& window;
  Platform& platform;
  SdlScreenSaver screenSaver;
};
