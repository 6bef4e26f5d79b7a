/*
 * Redraws one terminal line in place by returning to its start with "\r", and skips the output
 * when the whole percentage is unchanged, so frequent calls stay cheap.
 */
#include "tools/sim/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 40;

}  // namespace

bool ProgressBar::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void ProgressBar::Update(double done, const std::string& note) {
  if (!enabled) return;
  // Rounding down keeps 100 for real completion: 0.999 shows 99.
  const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100));
  if (percent == shownPercent) return;
  shownPercent = percent;
  const int filled = percent * kBarWidth / 100;
  // The trailing spaces cover leftovers when a shorter note replaces a longer one.
  const std::string line = "[" + std::string(static_cast<size_t>(filled), '#') +
                           std::string(static_cast<size_t>(kBarWidth - filled), '.') + "] " + std::to_string(percent) +
                           "%  " + note + "   ";
  drawnWidth = std::max(drawnWidth, line.size());
  out << "\r" << line << std::flush;
}

void ProgressBar::Finish() {
  if (!enabled || shownPercent < 0) return;
  out << "\r" << std::string(drawnWidth, ' ') << "\r" << std::flush;
  shownPercent = -1;
}
