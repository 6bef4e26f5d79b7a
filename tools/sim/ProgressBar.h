#pragma once
#include <ostream>
#include <string>

/// A one-line progress bar on a terminal: redrawn in place when the shown percentage changes,
/// cleared at the end. Writes nothing when not enabled (output that is not a terminal).
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool enabled) : out(out), enabled(enabled) {}
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;
  ~ProgressBar() { Finish(); }

  /// `done` from 0 to 1; `note` (such as "level 3") is shown beside the bar.
  void Update(double done, const std::string& note);
  /// Clears the bar's line; later updates draw it again.
  void Finish();

  /// Whether standard error is a terminal.
  static bool StderrIsTerminal();

 private:
  std::ostream& out;
  bool enabled;
  int shownPercent = -1;
  size_t drawnWidth = 0;  ///< the widest line drawn, which Finish clears
};
