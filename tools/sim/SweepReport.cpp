/*
 * Boils the runs of many players down to medians and percentiles, and words them as a Markdown
 * table or a line of JSON. SummariseSweep first gathers the samples of all runs by level id and
 * only then takes percentiles, since these need the whole set of values. The two writers work from
 * the finished statistics alone and compute no pacing of their own, so table and JSON differ only
 * in rounding and form.
 */
#include "tools/sim/SweepReport.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

#include "tools/sim/JsonSeconds.h"
#include "tools/sim/SimReport.h"

namespace {

constexpr double kLowShare = 0.1;
constexpr double kHighShare = 0.9;

Spread SpreadOf(const std::vector<double>& values) {
  return {Percentile(values, 0.5), Percentile(values, kLowShare), Percentile(values, kHighShare)};
}

// What the players did on one level, gathered before the percentiles are taken.
struct LevelSamples {
  std::vector<double> reachedAt, secondsOnLevel, goldPerSecond;
};

// h:mm, cut down to the minute as the run's own h:mm:ss is to the second.
std::string Clock(double seconds) {
  // Negative times count as 0. For example 3725 s is 62 whole minutes and gives 1:02.
  const auto minutes = static_cast<int64_t>(std::floor(std::max(0.0, seconds) / 60));
  return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

std::string Minutes(double seconds) { return fmt::format("{}", std::llround(seconds / 60)); }

// "median (p10–p90)"; a figure with no spread at all is shown alone.
std::string Cell(const Spread& spread, std::string (*format)(double)) {
  // The raw values are compared, not their text: 61 s and 62 s still print as a range, though both
  // read as 1 minute. With low equal to high, the median between them is the same value.
  if (spread.low == spread.high) return format(spread.median);
  return fmt::format("{} ({}–{})", format(spread.median), format(spread.low), format(spread.high));
}

nlohmann::ordered_json SpreadJson(const Spread& spread) {
  // Tenths of a second: the players act on whole half seconds, the percentiles fall between.
  auto tenths = [](double seconds) { return std::round(seconds * 10) / 10; };
  return {{"median", JsonSeconds(tenths(spread.median))},
          {"p10", JsonSeconds(tenths(spread.low))},
          {"p90", JsonSeconds(tenths(spread.high))}};
}

// The line under the table: which players, and how long they took.
std::string SweepLine(const SweepStats& stats, const SweepLabel& label) {
  // Both ends count: seeds 1 to 6 are six, so with three players the line says that 3 are missing.
  const uint64_t seeds = label.lastSeed - label.firstSeed + 1;
  const auto players = static_cast<uint64_t>(stats.players);
  const std::string missing = seeds > players ? fmt::format(", {} missing", seeds - players) : "";
  const std::string who = fmt::format("{} player{} (seeds {}–{}{}), {:g} h of game time each", stats.players,
                                      stats.players == 1 ? "" : "s", label.firstSeed, label.lastSeed, missing, label.hours);
  if (label.merged) {
    return fmt::format("{}, merged from {} row file{}: the players' runs took {:.1f} s in all", who, label.jobs,
                       label.jobs == 1 ? "" : "s", label.wallSeconds);
  }
  return fmt::format("{}, {} at a time: {:.1f} s", who, label.jobs, label.wallSeconds);
}

}  // namespace

// Takes the values by copy, as it has to sort them. The share is turned into a position between
// the first and last index, and the result lies between the two neighbours in proportion. For 10,
// 20, 30, 40 and a share of 0.9 the position is 2.7, which gives 30 + 0.7 × 10 = 37.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double position = std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size() - 1);
  const auto below = static_cast<size_t>(std::floor(position));
  // At a share of 1 the position is the last index, and there is no neighbour above it to read.
  const size_t above = std::min(below + 1, values.size() - 1);
  const double weight = position - static_cast<double>(below);
  return values[below] + (values[above] - values[below]) * weight;
}

SweepStats SummariseSweep(const std::vector<SimResult>& runs) {
  // The map keeps the levels sorted by id for the report. A player adds samples only to levels in
  // his own run, so the figures of late levels may rest on fewer players.
  std::map<int, LevelSamples> byLevel;
  std::vector<double> finalAt;
  for (const SimResult& run : runs) {
    for (size_t i = 0; i < run.levels.size(); ++i) {
      const SimLevel& level = run.levels[i];
      // A level lasts until the next one is reached, the last until the run ends. With levels
      // reached at 0 s and 600 s and a run of 1500 s, they last 600 s and 900 s.
      const double end = i + 1 < run.levels.size() ? run.levels[i + 1].reachedAt : run.gameSeconds;
      LevelSamples& samples = byLevel[level.level];
      samples.reachedAt.push_back(level.reachedAt);
      samples.secondsOnLevel.push_back(end - level.reachedAt);
      samples.goldPerSecond.push_back(level.goldPerSecond);
    }
    if (run.finalAt) finalAt.push_back(*run.finalAt);
  }
  SweepStats stats;
  stats.players = static_cast<int>(runs.size());
  for (const auto& [id, samples] : byLevel) {
    stats.levels.push_back({id, static_cast<int>(samples.reachedAt.size()), SpreadOf(samples.reachedAt),
                            SpreadOf(samples.secondsOnLevel), Percentile(samples.goldPerSecond, 0.5)});
  }
  stats.finalPlayers = static_cast<int>(finalAt.size());
  if (!finalAt.empty()) stats.finalAt = SpreadOf(finalAt);
  return stats;
}

std::string SweepTable(const SweepStats& stats, const SweepLabel& label) {
  std::string text = "| level | players | reached at (h:mm) | minutes on the level | gold per second |\n"
                     "|---|---|---|---|---|\n";
  for (const SweepLevel& level : stats.levels) {
    // Compared by address, which works because the loop variable refers to the element in the
    // vector itself; a copy would never match.
    const bool last = &level == &stats.levels.back();
    const std::string toFinal = last && stats.finalPlayers > 0 ? ", to the final purchase" : "";
    text += fmt::format("| {} | {} | {} | {}{} | {} |\n", level.level, level.players, Cell(level.reachedAt, Clock),
                        Cell(level.secondsOnLevel, Minutes), toFinal, GoldRate(level.goldPerSecond));
  }
  const std::string finalCell = stats.finalAt ? Cell(*stats.finalAt, Clock) : "not made";
  text += fmt::format("| final purchase | {} | {} | | |\n", stats.finalPlayers, finalCell);
  text += "\n" + SweepLine(stats, label) + "\n";
  return text;
}

std::string SweepJson(const SweepStats& stats, const SweepLabel& label) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const SweepLevel& level : stats.levels) {
    levels.push_back({{"level", level.level},
                      {"players", level.players},
                      {"reachedAt", SpreadJson(level.reachedAt)},
                      {"secondsOnLevel", SpreadJson(level.secondsOnLevel)},
                      {"goldPerSecond", GoldRate(level.goldPerSecond)}});
  }
  nlohmann::ordered_json out;
  out["players"] = stats.players;
  out["firstSeed"] = label.firstSeed;
  out["hours"] = label.hours;
  out["jobs"] = label.jobs;
  out["wallSeconds"] = std::round(label.wallSeconds * 1000) / 1000;
  out["levels"] = std::move(levels);
  // When nobody made the final purchase, the key stays and its value is null, so readers find the
  // same keys in each report.
  out["final"] = {{"players", stats.finalPlayers},
                  {"finalAt", stats.finalAt ? SpreadJson(*stats.finalAt) : nlohmann::ordered_json(nullptr)}};
  return out.dump();
}
