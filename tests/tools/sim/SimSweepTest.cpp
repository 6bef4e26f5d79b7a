/*
 * Checks sweeps, which play many seeds and sum them up. Real sweeps are compared with single runs
 * of the same seeds, while percentiles, pacing figures, reports and the plot are checked on small
 * inputs whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SimFixture.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimSweep.h"
#include "tools/sim/SweepPlot.h"
#include "tools/sim/SweepReport.h"

namespace sim_test {
namespace {

// The JSON text stands for the whole reported result; only the wall time, which no two runs share,
// is removed.
std::string WithoutWallTime(const SimResult& result) {
  nlohmann::json json = nlohmann::json::parse(SimJson(result));
  json.erase("wallSeconds");
  return json.dump();
}

// Each player runs in its own process; the results come back whole, in seed order, the same
// whether the players ran one after another or side by side.
TEST(SimSweepTest, PlayersMatchTheirSingleRunsWhateverTheJobs) {
  const GameTables tables = SmallTables();
  // One job runs the players in turn, three run them all at once.
  for (int jobs : {1, 3}) {
    SweepSettings settings;
    settings.players = 3;
    settings.firstSeed = 4;
    settings.identity.hours = 0.1;
    settings.jobs = jobs;
    int finished = 0;
    // Keeps the latest count only, so it ends at 3 when every player has been reported.
    settings.progress = [&finished](int count) { finished = count; };
    SweepResult sweep;
    std::string error;
    ASSERT_TRUE(RunSweep(tables, settings, sweep, error)) << error;
    ASSERT_EQ(sweep.rows.size(), 3u);
    EXPECT_EQ(finished, 3);
    for (size_t i = 0; i < sweep.rows.size(); ++i) {
      SimSettings single;
      single.hours = settings.identity.hours;
      // Row i belongs to seed 4 + i, whichever player finished first.
      single.seed = settings.firstSeed + i;
      EXPECT_EQ(sweep.rows[i].seed, single.seed);
      EXPECT_EQ(WithoutWallTime(sweep.rows[i].result), WithoutWallTime(RunSimulation(tables, single))) << "jobs " << jobs;
    }
  }
}

TEST(SimSweepTest, PercentilesInterpolateBetweenNeighbours) {
  struct Case {
    std::vector<double> values;
    double share, expected;
  };
  // The position in the sorted values is share × (count − 1). For 1, 2, 3, 4 and 0.1 that is 0.3,
  // which lies 0.3 of the way from 1 to 2 and gives 1.3. No values give 0, and a single value is
  // its own percentile.
  const Case cases[] = {
      {{}, 0.5, 0}, {{7}, 0.9, 7}, {{4, 1, 3, 2}, 0.5, 2.5}, {{4, 1, 3, 2}, 0.1, 1.3}, {{4, 1, 3, 2}, 0.9, 3.7},
      {{1, 2, 3}, 1, 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Percentile(c.values, c.share), c.expected) << c.share;
}

// Three players: one makes the final purchase on level 2, one stays on level 2, one never
// leaves level 1.
std::vector<SimResult> ThreePlayers() {
  SimResult quick, slow, stuck;
  quick.levels = {{1, 0, 100}, {2, 60, 200}};
  quick.final = true;
  // The final purchase ends this player's game, so its time on level 2 is 600 − 60 = 540 s.
  quick.finalAt = quick.gameSeconds = 600;
  slow.levels = {{1, 0, 300}, {2, 120, 400}};
  slow.gameSeconds = 3600;
  stuck.levels = {{1, 0, 50}};
  stuck.gameSeconds = 3600;
  return {quick, slow, stuck};
}

TEST(SimSweepTest, PacingCountsOnlyThePlayersWhoReachedEachLevel) {
  const SweepStats stats = SummariseSweep(ThreePlayers());
  EXPECT_EQ(stats.players, 3);
  ASSERT_EQ(stats.levels.size(), 2u);
  EXPECT_EQ(stats.levels[0].players, 3);
  // The player who never leaves counts with the full 3600 s.
  EXPECT_DOUBLE_EQ(stats.levels[0].secondsOnLevel.median, 120);  // of 60, 120 and 3600
  EXPECT_DOUBLE_EQ(stats.levels[0].goldPerSecond, 100);
  const SweepLevel& second = stats.levels[1];
  EXPECT_EQ(second.players, 2);
  EXPECT_DOUBLE_EQ(second.reachedAt.median, 90);
  // The tenth percentile of 60 and 120 is 60 + 0.1 × 60 = 66; the ninetieth is 114.
  EXPECT_DOUBLE_EQ(second.reachedAt.low, 66);
  EXPECT_DOUBLE_EQ(second.reachedAt.high, 114);
  EXPECT_DOUBLE_EQ(second.secondsOnLevel.median, (540 + 3480) / 2.0);
  EXPECT_DOUBLE_EQ(second.goldPerSecond, 300);
  EXPECT_EQ(stats.finalPlayers, 1);
  ASSERT_TRUE(stats.finalAt);
  EXPECT_DOUBLE_EQ(stats.finalAt->median, 600);

  const SweepLabel label{1, 3, 1, 2, 3.26};
  const std::string table = SweepTable(stats, label);
  // Time on a level is in rounded minutes: 72 s, 120 s and 2904 s become 1, 2 and 48.
  EXPECT_NE(table.find("| 1 | 3 | 0:00 | 2 (1–48) | 100.00 |"), std::string::npos) << table;
  // Clock times are cut, not rounded: 66, 90 and 114 s all read 0:01. Minutes on the level are
  // rounded, so 2010 s, or 33.5 minutes, reads 34.
  EXPECT_NE(table.find("| 2 | 2 | 0:01 (0:01–0:01) | 34 (14–53), to the final purchase | 300.00 |"), std::string::npos)
      << table;
  EXPECT_NE(table.find("| final purchase | 1 | 0:10 | | |"), std::string::npos) << table;
  EXPECT_NE(table.find("3 players (seeds 1–3), 1 h of game time each, 2 at a time: 3.3 s"), std::string::npos) << table;

  const nlohmann::json json = nlohmann::json::parse(SweepJson(stats, label));
  EXPECT_EQ(json["players"], 3);
  EXPECT_EQ(json["levels"][1]["reachedAt"], (nlohmann::json{{"median", 90.0}, {"p10", 66.0}, {"p90", 114.0}}));
  EXPECT_EQ(json["levels"][1]["goldPerSecond"], "300.00");
  EXPECT_EQ(json["final"]["players"], 1);
  EXPECT_EQ(json["final"]["finalAt"]["median"], 600.0);
}

TEST(SimSweepTest, PlotDrawsTheMedianInsideItsBand) {
  const std::string svg = SweepPlotSvg(ThreePlayers(), 1);
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '<') - std::count(svg.begin(), svg.end(), '>'), 0);
  // The polygon is the band between the percentiles and the polyline the median.
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find("<polyline"), std::string::npos);
  EXPECT_NE(svg.find("median final purchase"), std::string::npos);
}

}  // namespace
}  // namespace sim_test
