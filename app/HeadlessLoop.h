#pragma once
#include <cstdint>

#include "app/FrameLoop.h"

class Engine;

/// Steps the engine in fixed frames of game time with no window, as fast as the CPU allows.
class HeadlessLoop final : public FrameLoop {
 public:
  explicit HeadlessLoop(Engine& engine) : engine(engine) {}

  /// Stops early, quitting the engine, when a stop signal arrives.
  bool RunFrames(int64_t frames) override;

  /// Runs until the game quits by itself or a stop signal arrives (see StopSignals), which
  /// quits the engine. Returns the exit status, 0.
  int RunUntilQuit() override;

 private:
  Engine& engine;
};
