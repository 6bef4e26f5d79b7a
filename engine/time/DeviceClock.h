#pragma once
#include <cstdint>

/// The device's wall clock in milliseconds since 1970-01-01 00:00:00 UTC. Game code reads it
/// only through this interface so that tests and the driver can move it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual int64_t NowMs() const = 0;
  /// Moves the clock forward (or back, with a negative amount), as a user changing the time would.
  virtual void Advance(int64_t ms) = 0;
  /// Told by the engine of every frame it runs, paused or not, with the frame's length in seconds.
  virtual void FramePassed(double /*seconds*/) {}
};

/// The real clock of the machine plus an offset that Advance accumulates.
class SystemDeviceClock final : public DeviceClock {
 public:
  int64_t NowMs() const override;
  void Advance(int64_t ms) override { offsetMs += ms; }

 private:
  int64_t offsetMs = 0;
};

/// The device clock of runs that step frames at their own pace rather than in real time
/// (headless runs, scenarios, the simulator): it starts at a given time and moves with every
/// frame the engine runs, so timers on wall time end at the game time a player would see.
class FrameDeviceClock final : public DeviceClock {
 public:
  explicit FrameDeviceClock(int64_t startMs) : startMs(startMs) {}
  int64_t NowMs() const override;
  void Advance(int64_t ms) override { startMs += ms; }
  void FramePassed(double seconds) override { passedSeconds += seconds; }

 private:
  int64_t startMs;            // the start plus every Advance
  double passedSeconds = 0;   // length of the frames run so far
};

/// A clock that stands still until moved; for tests and deterministic runs.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(int64_t startMs) : nowMs(startMs) {}
  int64_t NowMs() const override { return nowMs; }
  void Advance(int64_t ms) override { nowMs += ms; }

 private:
  int64_t nowMs;
};
