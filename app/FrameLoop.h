#pragma once
#include <cstdint>

/// Runs the engine's frames: headless as fast as the CPU allows, or paced in the window.
class FrameLoop {
 public:
  static constexpr int framesPerSecond = 30;
  static constexpr double frameSeconds = 1.0 / framesPerSecond;

  virtual ~FrameLoop() = default;

  /// Frames needed to cover `seconds` of game time; a part of a frame counts as a whole one.
  static int64_t FramesFor(double seconds);

  /// Runs `frames` frames of game time, stopping early once the game has quit. False when it
  /// has quit.
  virtual bool RunFrames(int64_t frames) = 0;
  /// Runs until the game quits. Returns the exit status.
  virtual int RunUntilQuit() = 0;
};
