/*
 * Checks that a sweep can be split over several row files and merged again without changing its
 * figures. Sweep() plays the seeds, WriteRowsFile() stores one line per player, ReadRowsFiles()
 * joins the files under MergeRules, and Reported() turns either kind of rows into JSON, table and
 * plot for comparison. The other tests build rows by hand with Row() and Line() to check exact
 * reading back, the reasons for refusing a merge, and what a failed write leaves behind.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "tools/sim/SimSweep.h"
#include "tools/sim/SweepOutput.h"
#include "tools/sim/SweepRows.h"

namespace sim_test {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed with everything in it.
struct Folder {
  Folder() {
    // mkdtemp() replaces the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string name = (fs::temp_directory_path() / "beamora-rows-XXXXXX").string();
    path = mkdtemp(name.data());
  }
  // A copy would remove the same folder a second time, possibly while the first is still in use.
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Rows may be merged only if these values agree. The 0.03 h are 108 s of game time, which keeps
// the sweeps of many players short.
SweepIdentity Identity() { return SweepIdentity{"greedy", 0.03, "tables-1", "build-1"}; }

SweepResult Sweep(const GameTables& tables, int players, uint64_t firstSeed) {
  SweepSettings settings;
  settings.players = players;
  settings.firstSeed = firstSeed;
  settings.identity = Identity();
  settings.jobs = 4;
  SweepResult sweep;
  std::string error;
  // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
  // function that has a result.
  EXPECT_TRUE(RunSweep(tables, settings, sweep, error)) << error;
  return sweep;
}

// What a sweep prints and draws, through the one report both sweeps and merges use.
struct Report {
  std::string json, table, plot;
};

// Calls the report twice, since one call prints either JSON or the table; only the first also
// writes the plot, which is read back from its file at the end. Each capture has to be collected
// before the next one starts.
Report Reported(const std::vector<PlayerRow>& rows, const SweepLabel& label, const fs::path& plot) {
  Report report;
  std::string error;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(ReportSweep(rows, label, true, plot, error)) << error;
  report.json = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(ReportSweep(rows, label, false, std::nullopt, error)) << error;
  report.table = testing::internal::GetCapturedStdout();
  std::ifstream in(plot);
  report.plot.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return report;
}

// Wall time and the number of jobs say how the players were run, not how they fared, so they may
// differ between a sweep and a merge.
std::string WithoutWallTimeAndJobs(const std::string& json) {
  nlohmann::json object = nlohmann::json::parse(json);
  object.erase("wallSeconds");
  object.erase("jobs");
  return object.dump();
}

// The table without the line under it, which names how the players were run.
std::string Figures(const std::string& table) { return table.substr(0, table.find("\n\n")); }

TEST(SweepRowsTest, FourShardsMergeToTheFiguresOfOneSweepOfAllThePlayers) {
  const GameTables tables = SmallTables(3);
  const Folder folder;
  // The reference: all 24 players in one sweep, with seeds 1 to 24.
  const SweepResult whole = Sweep(tables, 24, 1);
  const Report one = Reported(whole.rows, SweepLabel{1, 24, 0.03, 4, whole.wallSeconds}, folder.path / "one.svg");

  std::vector<fs::path> files;
  for (uint64_t shard = 0; shard < 4; ++shard) {
    files.push_back(folder.path / ("shard-" + std::to_string(shard) + ".jsonl"));
    std::string error;
    // Each shard takes six seeds, starting at 1 + shard × 6: 1–6, 7–12, 13–18 and 19–24. Together
    // they cover the range with neither gap nor overlap.
    ASSERT_TRUE(WriteRowsFile(Sweep(tables, 6, 1 + shard * 6).rows, files.back(), error)) << error;
  }
  std::reverse(files.begin(), files.end());  // the order of the files does not matter
  std::vector<PlayerRow> rows;
  std::string error;
  ASSERT_TRUE(ReadRowsFiles(files, MergeRules{}, rows, error)) << error;
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows.front().seed, 1u);
  EXPECT_EQ(rows.back().seed, 24u);
  // In a merged label the 4 is the number of row files, as the line under the table shows; no wall
  // time is given, as nothing was played here.
  SweepLabel label{1, 24, 0.03, 4, 0};
  label.merged = true;
  const Report merged = Reported(rows, label, folder.path / "merged.svg");

  EXPECT_EQ(WithoutWallTimeAndJobs(merged.json), WithoutWallTimeAndJobs(one.json));
  EXPECT_NE(nlohmann::json::parse(one.json)["levels"].size(), 1u);  // the players got somewhere
  EXPECT_EQ(Figures(merged.table), Figures(one.table));
  EXPECT_NE(merged.table.find("24 players (seeds 1–24), 0.03 h of game time each, merged from 4 row files"),
            std::string::npos)
      << merged.table;
  EXPECT_EQ(merged.plot, one.plot);
  EXPECT_NE(one.plot.find("median level of 24 players"), std::string::npos);
}

PlayerRow Row(uint64_t seed, SweepIdentity identity = Identity()) {
  PlayerRow row{seed, std::move(identity), {}};
  // Numbers such as 1234.5678901234567 and 0.1 lose digits if written too short, which the exact
  // comparison after reading back would reveal.
  row.result.levels = {{1, 0, 1234.5678901234567}, {2, 61.5, 0.1}};
  row.result.gameSeconds = 180;
  row.result.wallSeconds = 0.25;
  row.result.peakBeams = 7;
  return row;
}

TEST(SweepRowsTest, ARowReadsBackExactly) {
  // The largest 64-bit seed: passing it through a double would change it, so it shows that seeds
  // are kept as integers.
  PlayerRow row = Row(18446744073709551615u);
  row.result.final = true;
  row.result.finalAt = 1.0 / 3;
  PlayerRow read;
  std::string error;
  ASSERT_TRUE(ReadRowLine(RowLine(row), read, error)) << error;
  EXPECT_EQ(RowLine(read), RowLine(row));
  EXPECT_EQ(read.seed, row.seed);
  EXPECT_EQ(read.identity, row.identity);
  // EXPECT_EQ asks for the identical value, where EXPECT_DOUBLE_EQ would let a small loss through.
  EXPECT_EQ(read.result.levels[0].goldPerSecond, 1234.5678901234567);
  EXPECT_EQ(read.result.finalAt, 1.0 / 3);
}

// Each file of a case holds the rows given; lines are written as they stand.
struct MergeCase {
  const char* name;
  std::vector<std::vector<std::string>> files;
  bool allowGaps;
  std::string refusal;  ///< empty: merged
};

// One valid line as a row file holds it; cases damage it or change its identity to provoke a
// refusal.
std::string Line(uint64_t seed, SweepIdentity identity = Identity()) { return RowLine(Row(seed, std::move(identity))); }

TEST(SweepRowsTest, MergeRefusesRowsThatAreNotOneSweepNamingTheFile) {
  // Each copy differs from Identity() in a single field, so a refusal can have only that one
  // cause.
  SweepIdentity otherTables = Identity(), otherBuild = Identity(), otherHours = Identity();
  otherTables.tables = "tables-2";
  otherBuild.build = "build-2";
  otherHours.hours = 12;
  // File names count from 0 and lines from 1. Seeds 1, 4 and 6 leave out 2, 3 and 5, hence three
  // missing seeds, and the same files merge once gaps are allowed. The damaged line is a valid one
  // cut off after 40 characters.
  const std::vector<MergeCase> cases{
      {"one sweep in two files", {{Line(1), Line(2)}, {Line(3)}}, false, ""},
      {"other tables", {{Line(1)}, {Line(2), Line(3, otherTables)}}, false,
       "f1.jsonl line 2: rows of other tables (tables-2 against tables-1); the first row is "},
      {"another build", {{Line(1)}, {Line(2, otherBuild)}}, false, "f1.jsonl line 1: rows of another build"},
      {"other hours", {{Line(1), Line(2, otherHours)}}, false, "f0.jsonl line 2: rows of 12 h of play against 0.03 h"},
      {"a seed twice", {{Line(1), Line(2)}, {Line(3), Line(2)}}, false, "f1.jsonl line 2: seed 2 is already in "},
      {"missing seeds", {{Line(1)}, {Line(4), Line(6)}}, false,
       "3 seeds are missing between 1 and 6 (seeds 2–3, 5); --allow-gaps merges without them"},
      {"missing seeds allowed", {{Line(1)}, {Line(4), Line(6)}}, true, ""},
      {"a damaged line", {{Line(1), Line(2).substr(0, 40)}}, false, "f0.jsonl line 2: "},
      {"a foreign line", {{Line(1), R"({"seed":2})"}}, false, "f0.jsonl line 2: not a player's row of beamora sim"},
      {"an empty file", {{Line(1)}, {}}, false, "f1.jsonl: no rows"},
  };
  for (const MergeCase& c : cases) {
    const Folder folder;
    std::vector<fs::path> files;
    for (const std::vector<std::string>& lines : c.files) {
      // The size is read before the file is added, so the names start at f0.
      files.push_back(folder.path / ("f" + std::to_string(files.size()) + ".jsonl"));
      // The stream closes at the end of each round, so the lines are on disk before the files are
      // read. A case without lines still creates an empty file.
      std::ofstream out(files.back());
      for (const std::string& line : lines) out << line << '\n';
    }
    std::vector<PlayerRow> rows;
    std::string error;
    const bool merged = ReadRowsFiles(files, MergeRules{c.allowGaps}, rows, error);
    if (c.refusal.empty()) {
      EXPECT_TRUE(merged) << c.name << ": " << error;
      EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.seed < b.seed; })) << c.name;
    } else {
      EXPECT_FALSE(merged) << c.name;
      // Looks for a part of the message only, because the folder in front of the file name is
      // different on each run.
      EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
    }
  }
  std::vector<PlayerRow> rows;
  std::string error;
  // A file that cannot be opened is refused with its full path, and here the whole message is
  // fixed.
  EXPECT_FALSE(ReadRowsFiles({"/nonexistent/shard-0.jsonl"}, MergeRules{}, rows, error));
  EXPECT_EQ(error, "cannot read /nonexistent/shard-0.jsonl");
}

// The file appears whole or not at all: a failed write leaves neither it nor its temporary.
TEST(SweepRowsTest, RowsFileAppearsOnlyWhenComplete) {
  const Folder folder;
  const fs::path file = folder.path / "rows.jsonl";
  std::string error;
  ASSERT_TRUE(WriteRowsFile({Row(1), Row(2)}, file, error)) << error;
  std::vector<PlayerRow> rows;
  ASSERT_TRUE(ReadRowsFiles({file}, MergeRules{}, rows, error)) << error;
  EXPECT_EQ(rows.size(), 2u);

  fs::create_directory(folder.path / "taken.jsonl");  // a folder stands where the file would go
  // A file cannot take the place of a folder, so the write fails at its destination, and the error
  // has to name it.
  EXPECT_FALSE(WriteRowsFile({Row(1)}, folder.path / "taken.jsonl", error));
  EXPECT_NE(error.find("taken.jsonl"), std::string::npos) << error;
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    // Temporary files carry .part- in their names; one found here would have been left by either
    // the successful or the failed write.
    EXPECT_EQ(entry.path().string().find(".part-"), std::string::npos) << entry.path();
    ++entries;
  }
  // The finished rows.jsonl and the folder in the way, and nothing else.
  EXPECT_EQ(entries, 2u);
}

}  // namespace
}  // namespace sim_test
