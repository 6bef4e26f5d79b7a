/*
 * Runs whole simulations with the greedy player and checks the result, then the JSON, table and
 * plot made from it. Most tests play 0.1 h, which is 360 s of game time, on the small tables; the
 * report test fills in a SimResult by hand so that exact text can be compared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "SimFixture.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimRun.h"
#include "tools/sim/SvgPlot.h"

namespace sim_test {
namespace {

SimResult Simulate(const GameTables& tables, double hours, uint64_t seed) {
  SimSettings settings;
  settings.hours = hours;
  settings.seed = seed;
  return RunSimulation(tables, settings);
}

// Collecting the keys in a set lets a test demand exactly these fields, so an extra one fails as
// well as a missing one.
std::set<std::string> Keys(const nlohmann::json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

// Six minutes of play on the small tables: level 2 costs 200 gold, which beams, a mission
// and purchases bring in well before.
TEST(SimRunTest, GreedyPlayerReachesTheNextLevelOnSmallTables) {
  const SimResult result = Simulate(SmallTables(), 0.1, 1);
  ASSERT_EQ(result.levels.size(), 2u);
  EXPECT_EQ(result.levels[0].level, 1);
  EXPECT_EQ(result.levels[0].reachedAt, 0);
  EXPECT_GT(result.levels[0].goldPerSecond, 0);
  EXPECT_EQ(result.levels[1].level, 2);
  EXPECT_GT(result.levels[1].reachedAt, 0);
  EXPECT_LT(result.levels[1].reachedAt, 360);
  EXPECT_FALSE(result.final);
  EXPECT_DOUBLE_EQ(result.gameSeconds, 360);
  EXPECT_GE(result.peakBeams, 1u);
  // One sample per minute of game time: 360 s give 6.
  EXPECT_EQ(result.samples.size(), 6u);
}

// The simulated player clicks a whole turn's purchases, upgrades and merges within one frame,
// more sounds than the sound manager has channels; a run still logs nothing.
TEST(SimRunTest, ARunOnTheShippedTablesLogsNoWarnings) {
  SimSettings settings;
  settings.hours = 0.25;
  SimLogLines log;
  const SimResult result = RunSimulation(game_test::ShippedTables(), settings, &log);
  // Shows that the run really got through purchases and levels; an idle run would log nothing
  // either.
  EXPECT_GE(result.levels.size(), 3u);
  // Log entries pair a text with how often it occurred, hence the swapped order in the message.
  EXPECT_TRUE(log.empty()) << log.front().second << "x " << log.front().first;
}

TEST(SimRunTest, SameSeedGivesTheSameRun) {
  // Wall time is measured on the real clock and differs between equal runs, so it is taken out
  // before comparing.
  auto withoutWallTime = [](const SimResult& result) {
    nlohmann::json json = nlohmann::json::parse(SimJson(result));
    json.erase("wallSeconds");
    return json.dump();
  };
  const GameTables tables = SmallTables();
  EXPECT_EQ(withoutWallTime(Simulate(tables, 0.1, 5)), withoutWallTime(Simulate(tables, 0.1, 5)));
}

TEST(SimRunTest, JsonHasExactlyTheAgreedShape) {
  const nlohmann::json json = nlohmann::json::parse(SimJson(Simulate(SmallTables(), 0.1, 1)));
  EXPECT_EQ(Keys(json), (std::set<std::string>{"levels", "final", "finalAt", "gameSeconds", "wallSeconds", "peakBeams"}));
  ASSERT_TRUE(json["levels"].is_array());
  for (const auto& level : json["levels"]) {
    EXPECT_EQ(Keys(level), (std::set<std::string>{"level", "reachedAt", "goldPerSecond"}));
    EXPECT_TRUE(level["level"].is_number_integer());
    EXPECT_TRUE(level["reachedAt"].is_number());
    // Gold is written as the game displays it, with a suffix for large amounts, and is therefore a
    // string.
    EXPECT_TRUE(level["goldPerSecond"].is_string());
  }
  EXPECT_EQ(json["final"], false);
  // Without a final purchase the field stays in the JSON as null instead of being left out.
  EXPECT_TRUE(json["finalAt"].is_null());
  EXPECT_EQ(json["gameSeconds"], 360);
  EXPECT_TRUE(json["wallSeconds"].is_number());
  EXPECT_TRUE(json["peakBeams"].is_number_unsigned());
}

TEST(SimRunTest, JsonAndTableReportTheFinalPurchase) {
  SimResult result;
  // Chosen to show the rounding: 12345 gold becomes 12.34K, 1.23456 s of wall time becomes 1.235,
  // and in the table 30.5 s is cut to 0:00:30.
  result.levels = {{1, 0, 5}, {2, 30.5, 12345}};
  result.final = true;
  result.finalAt = 3600.5;
  result.gameSeconds = 3600.5;
  result.wallSeconds = 1.23456;
  result.peakBeams = 12;
  EXPECT_EQ(SimJson(result), R"({"levels":[{"level":1,"reachedAt":0,"goldPerSecond":"5.00"},)"
                             R"({"level":2,"reachedAt":30.5,"goldPerSecond":"12.34K"}],"final":true,)"
                             R"("finalAt":3600.5,"gameSeconds":3600.5,"wallSeconds":1.235,"peakBeams":12})");
  const std::string table = SimTable(result);
  EXPECT_NE(table.find("final purchase at 1:00:00"), std::string::npos) << table;
  EXPECT_NE(table.find("0:00:30"), std::string::npos) << table;
}

TEST(SimRunTest, PlotDrawsBothCurvesAndTheFinalMark) {
  SimResult result = Simulate(SmallTables(), 0.1, 1);
  // The short run makes no final purchase, so a time inside its 360 s is set by hand to get the
  // mark drawn.
  result.finalAt = 300;
  const std::string svg = SimPlotSvg(result);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the tag.
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '<') - std::count(svg.begin(), svg.end(), '>'), 0);
  // The first and the last occurrence differ only if there are at least two.
  EXPECT_NE(svg.find("polyline"), svg.rfind("polyline"));  // gold and level
  EXPECT_NE(svg.find("final purchase"), std::string::npos);
}

}  // namespace
}  // namespace sim_test
