#pragma once
#include <cstdint>

class Engine;

/// Steps the engine in fixed frames of game time with no window, as fast as the CPU allows.
class HeadlessLoop {
 public:
  static constexpr int framesPerSecond = 30;
  static constexpr double frameSeconds = 1.0 / framesPerSecond;

  explicit HeadlessLoop(Engine& engine) : engine(engine) {}

  /// Frames needed to cover `seconds` of game time; a part of a frame counts as a whole one.
  static int64_t FramesFor(double seconds);

  /// Runs `frames` frames, stopping early once the game has quit. False when it has quit.
  bool RunFrames(int64_t frames);

  /// Runs until the game quits by itself or SIGINT/SIGTERM arrives; a signal quits the
  /// engine (which saves). Returns the exit status, 0.
  int RunUntilQuit();

 private:
  Engine& engine;
};
