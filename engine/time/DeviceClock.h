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
};

/// The real clock of the machine plus an offset that Advance accumulates.
class SystemDeviceClock final : public DeviceClock {
 public:
  int64_t NowMs() const override;
  void Advance(int64_t ms) override { offsetMs += ms; }

 private:
  int64_t offsetMs = 0;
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
