#pragma once

/// Base of everything the engine owns as a subsystem, so it can free them alike.
class EngineSubsystem {
 public:
  virtual ~EngineSubsystem() = default;
};

/// A part of the engine that the frame loop drives (physics, rendering, input, web requests).
/// Registered systems are called in registration order.
class EngineSystem : public EngineSubsystem {
 public:
  virtual ~EngineSystem() = default;
  /// Once per frame before the components' Update (input, finished web requests).
  virtual void BeginFrame() {}
  /// Once per fixed step of GameClock::fixedDeltaTime, before Update.
  virtual void FixedStep(double /*dt*/) {}
  /// Once per frame after LateUpdate and before destroyed objects are removed (drawing).
  virtual void EndFrame() {}
};
