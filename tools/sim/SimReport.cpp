/*
 * Formats a finished run as JSON or as a table, and the collected log lines as a short summary.
 * SimJson and SimTable read the same SimResult and share GoldRate, so amounts look alike in both,
 * while times stay numeric in the JSON and become h:mm:ss in the table. Everything is returned as
 * text; printing is left to the caller.
 */
#include "tools/sim/SimReport.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/core/BigNumber.h"
#include "tools/sim/JsonSeconds.h"

namespace {

constexpr size_t kLogLinesShown = 10;

}  // namespace

std::string GoldRate(double perSecond) { return BigNumber(perSecond).ToText(); }

// Negative times become 0 and fractions are cut off: 3725.9 gives 1:02:05.
std::string FormatGameTime(double seconds) {
  const auto total = static_cast<int64_t>(std::floor(std::max(0.0, seconds)));
  return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string SimJson(const SimResult& result) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const SimLevel& level : result.levels) {
    levels.push_back({{"level", level.level},
                      {"reachedAt", JsonSeconds(level.reachedAt)},
                      {"goldPerSecond", GoldRate(level.goldPerSecond)}});
  }
  nlohmann::ordered_json out;  // keys in the agreed order
  out["levels"] = std::move(levels);
  out["final"] = result.final;
  out["finalAt"] = result.finalAt ? JsonSeconds(*result.finalAt) : nlohmann::ordered_json(nullptr);
  out["gameSeconds"] = JsonSeconds(result.gameSeconds);
  // Rounds to milliseconds: 1.23456 becomes 1.235.
  out["wallSeconds"] = std::round(result.wallSeconds * 1000) / 1000;
  out["peakBeams"] = result.peakBeams;
  return out.dump();
}

std::string SimTable(const SimResult& result) {
  std::string text = fmt::format("{:>5}  {:>10}  {:>13}  {:>10}\n", "level", "reached at", "time on level", "gold/s");
  for (size_t i = 0; i < result.levels.size(); ++i) {
    const SimLevel& level = result.levels[i];
    // A level lasts until the next is reached, the last one until the run ends: levels reached at
    // 0 and 90 in a 200-second run took 90 and 110 seconds.
    const double end = i + 1 < result.levels.size() ? result.levels[i + 1].reachedAt : result.gameSeconds;
    text += fmt::format("{:>5}  {:>10}  {:>13}  {:>10}\n", level.level, FormatGameTime(level.reachedAt),
                        FormatGameTime(end - level.reachedAt), GoldRate(level.goldPerSecond));
  }
  text += result.finalAt ? fmt::format("final purchase at {}\n", FormatGameTime(*result.finalAt))
                         : std::string("final purchase not made\n");
  const double speed = result.wallSeconds > 0 ? result.gameSeconds / result.wallSeconds : 0;
  text += fmt::format("played {} of game time in {:.1f} s ({:.0f}x real time); peak {} beams in flight\n",
                      FormatGameTime(result.gameSeconds), result.wallSeconds, speed, result.peakBeams);
  return text;
}

std::string SimLogSummary(const SimLogLines& lines) {
  if (lines.empty()) return {};
  SimLogLines sorted = lines;
  // The stable sort keeps lines with equal counts in the order they were collected.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string text = "game log during the run (warnings and errors):\n";
  for (size_t i = 0; i < sorted.size() && i < kLogLinesShown; ++i) {
    text += fmt::format("  {:>8}x  {}\n", sorted[i].second, sorted[i].first);
  }
  // With 13 distinct lines, ten are listed and this reports the other 3.
  if (sorted.size() > kLogLinesShown) text += fmt::format("  … and {} other lines\n", sorted.size() - kLogLinesShown);
  return text;
}
