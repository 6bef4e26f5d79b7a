#pragma once
#include <cstdint>

#include "app/FrameLoop.h"

class Engine;

/// Steps the engine in fixed frames of game time with no window, as fast as the CPU allows.
class HeadlessLoop final : public FrameLoop {
 public:
  explicit HeadlessLoop(Engine& engine) : engine(engine) {}

  bool RunFrames(int64_t frames) override;

  /// Runs until the game quits by itself or SIGINT/SIGTERM arrives; a signal quits the
  /// engine (which saves). Returns the exit status, 0.
  int RunUntilQuit() override;

 private:
  Engine& engine;
};
