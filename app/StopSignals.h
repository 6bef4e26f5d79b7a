#pragma once

class Engine;

/// SIGTERM, SIGINT and SIGHUP for as long as it lives: instead of ending the process at once,
/// a signal is noted and the loop that runs the frames quits the engine between two frames,
/// so that the game saves as on any other quit. Made once the window (if any) is open, as SDL
/// binds its own handlers when it starts; the previous handlers come back at the end.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  /// When a stop signal has arrived: quits the engine (which saves and logs "application
  /// quit"), logs which signal it was and whether the progress is on disk, and returns true.
  /// False, and nothing done, otherwise.
  static bool QuitOnSignal(Engine& engine);
};
