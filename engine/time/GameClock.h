#pragma once
#include <cstdint>

/// Game time: advances frame by frame and stands still while the app is paused.
struct GameClock {
  double time = 0;               ///< seconds of game time since the engine started
  float deltaTime = 0;           ///< seconds the current frame advanced
  int64_t frameCount = 0;
  static constexpr double fixedDeltaTime = 0.02;  ///< physics step
  bool paused = false;
};
