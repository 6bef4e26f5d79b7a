#pragma once

enum class SleepTimeout;

/// Keeps SDL's screen saver in step with the platform's screen sleep setting: off while the
/// game asks the screen never to sleep, back on with the system setting. Needs SDL's video
/// subsystem, which the window starts: destroy it before the window closes.
class SdlScreenSaver {
 public:
  SdlScreenSaver() = default;
  SdlScreenSaver(const SdlScreenSaver&) = delete;
  SdlScreenSaver& operator=(const SdlScreenSaver&) = delete;
  /// The screen may sleep again once the game no longer runs.
  ~SdlScreenSaver();

  /// Applies `timeout` when it differs from what was applied last.
  void Follow(SleepTimeout timeout);

 private:
  bool disabled = false;
};
