/*
 * Plays short scenarios in the real game and checks the board, sounds and beams it reports. Most
 * tests seed the prefs store with SeedBoard, run a script against that data folder and compare the
 * JSON dumps with the board that Board builds from the same kind of pieces. SeedBoard has to come
 * before the run, because the game reads the saved slots at start-up. A second run on the same
 * folder shows what was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "AppRunner.h"
#include "engine/prefs/PrefsStore.h"

namespace app_test {
namespace {

using nlohmann::json;

// A prop in a slot; `slot` as a scenario writes it (top:N or bottom:N). Ids are rows of the
// shipped prop table.
struct Piece {
  std::string slot;
  int id;
  int level;
};

// Knows just the ids that are compared through Board; at() throws for others, so a new id in the
// drag table needs an entry here.
std::string TypeOf(int id) {
  static const std::map<int, std::string> types{{101, "Add"}, {102, "Multi"}, {103, "AddMulti"}};
  return types.at(id);
}

// "top:12" becomes "top" and "12"; the index stays text because it serves as a JSON key and as
// part of the saved string.
std::pair<std::string, std::string> RowAndIndex(const std::string& slot) {
  const size_t colon = slot.find(':');
  return {slot.substr(0, colon), slot.substr(colon + 1)};
}

// The board as a dump shows it.
json Board(const std::vector<Piece>& pieces) {
  // Both rows start as empty objects, since the dump shows a row without props as {} and a missing
  // row would not compare equal.
  json board = {{"top", json::object()}, {"bottom", json::object()}};
  for (const Piece& piece : pieces) {
    const auto [row, index] = RowAndIndex(piece.slot);
    board[row][index] = {{"propId", piece.id}, {"level", piece.level}, {"type", TypeOf(piece.id)}};
  }
  return board;
}

// Cuts a dump down to its two rows, so that changing values such as beams and sounds do not enter
// the comparison.
json BoardOf(const json& dump) { return {{"top", dump.at("top")}, {"bottom", dump.at("bottom")}}; }

// Writes the pieces into the store as the saved slot maps the game restores at start-up.
void SeedBoard(const fs::path& data, const std::vector<Piece>& pieces) {
  std::map<std::string, std::string> rows{{"top", ""}, {"bottom", ""}};
  for (const Piece& piece : pieces) {
    const auto [row, index] = RowAndIndex(piece.slot);
    // A level 1 prop 101 in bottom:0 adds "0,101,1|" to the bottom row; further props follow
    // directly after the bar.
    rows[row] += index + "," + std::to_string(piece.id) + "," + std::to_string(piece.level) + "|";
  }
  // The store is released when this function returns, before a run opens the same folder.
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(data);
  store->SetString("topSlotInfo", rows["top"]);
  store->SetString("bottomSlotInfo", rows["bottom"]);
}

bool Has(const json& list, const std::string& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

class BoardScenarioTest : public ::testing::Test {
 protected:
  // Must stay above `data`, whose initialiser calls runner.folder(). googletest builds a new
  // fixture for each test, so the tests do not share a folder.
  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

// One drag with the board before and after it. Both boards list every prop, because the comparison
// covers all slots, not just the two dragged between.
struct DragCase {
  std::string name;
  std::vector<Piece> before;
  std::string drag;  ///< FROM TO
  std::vector<Piece> after;
  std::string sound;    ///< a clip the drop plays; empty: none expected
  std::string noSound;  ///< a clip the drop must not play; empty: no such check
};

// Covers a move, a merge, a swap and a drop onto the prop's own slot. Two props merge only with
// equal id and level: 101 at level 1 twice leaves one 101 at level 2 in the target slot, while
// levels 1 and 2 trade places. Every case is then loaded again to show that the result was saved.
TEST_F(BoardScenarioTest, DragMovesMergesOrSwapsAndTheBoardIsKeptAcrossARestart) {
  const std::vector<DragCase> cases{
      {"onto the board", {{"bottom:0", 101, 1}}, "bottom:0 top:12", {{"top:12", 101, 1}}, "", "Error2"},
      {"along the board", {{"top:12", 102, 1}}, "top:12 top:13", {{"top:13", 102, 1}}, "", ""},
      {"back to the tray", {{"top:6", 103, 2}}, "top:6 bottom:17", {{"bottom:17", 103, 2}}, "", ""},
      {"merge in the tray",
       {{"bottom:0", 101, 1}, {"bottom:1", 101, 1}},
       "bottom:0 bottom:1",
       {{"bottom:1", 101, 2}},
       "Upgrade",
       ""},
      {"merge onto the board",
       {{"bottom:3", 102, 2}, {"top:6", 102, 2}},
       "bottom:3 top:6",
       {{"top:6", 102, 3}},
       "Upgrade",
       ""},
      {"swap in the tray",
       {{"bottom:0", 101, 1}, {"bottom:1", 103, 1}},
       "bottom:0 bottom:1",
       {{"bottom:0", 103, 1}, {"bottom:1", 101, 1}},
       "Error2",
       "Upgrade"},
      {"same id at another level swaps",
       {{"bottom:0", 101, 1}, {"bottom:1", 101, 2}},
       "bottom:0 bottom:1",
       {{"bottom:0", 101, 2}, {"bottom:1", 101, 1}},
       "Error2",
       "Upgrade"},
      {"swap across rows",
       {{"bottom:2", 102, 1}, {"top:12", 101, 1}},
       "bottom:2 top:12",
       {{"top:12", 102, 1}, {"bottom:2", 101, 1}},
       "",
       "Error2"},
      {"onto its own slot", {{"top:12", 101, 1}}, "top:12 top:12", {{"top:12", 101, 1}}, "", "Error2"},
  };
  for (const DragCase& c : cases) {
    // A folder for each case keeps the board saved by one from being loaded by the next.
    TempFolder folder;
    const fs::path store = folder.path / "data";
    SeedBoard(store, c.before);
    // The first dump proves that the seeded board was restored, the second shows the effect of the
    // drag.
    const AppResult run = runner.RunScenario(store, "dump\ndrag " + c.drag + "\ndump\nquit\n");
    ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;
    const std::vector<json> dumps = run.Dumps();
    // Has to stop the test on a wrong count, as the lines below index both dumps.
    ASSERT_EQ(dumps.size(), 2u) << c.name << "\n" << run.out;
    EXPECT_EQ(BoardOf(dumps[0]), Board(c.before)) << c.name;
    EXPECT_EQ(BoardOf(dumps[1]), Board(c.after)) << c.name;
    const json& sounds = dumps[1].at("sounds");
    // An empty clip name passes at once, so a case without an expected sound makes no claim about
    // silence.
    EXPECT_TRUE(c.sound.empty() || Has(sounds, c.sound)) << c.name << ": " << sounds;
    EXPECT_TRUE(c.noSound.empty() || !Has(sounds, c.noSound)) << c.name << ": " << sounds;

    // This script has no quit line; the run must still end with status 0 when its lines are used
    // up.
    const AppResult restart = runner.RunScenario(store, "dump\n");
    ASSERT_EQ(restart.status, 0) << c.name << "\n" << restart.err;
    ASSERT_EQ(restart.Dumps().size(), 1u) << c.name;
    EXPECT_EQ(BoardOf(restart.Dumps()[0]), Board(c.after)) << c.name << ": after a restart";
  }
}

TEST_F(BoardScenarioTest, DragOfAnEmptySlotStopsTheRunNamingTheLineAndLeavesTheBoard) {
  SeedBoard(data, {{"bottom:0", 101, 1}});
  const AppResult run = runner.RunScenario(data, "dump\ndrag bottom:5 top:0\ndump\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 2: \"drag bottom:5 top:0\": no prop in bottom:5"), std::string::npos) << run.err;
  ASSERT_EQ(run.Dumps().size(), 1u) << "lines after the faulty one must not run";

  const AppResult again = runner.RunScenario(data, "dump\n");
  ASSERT_EQ(again.Dumps().size(), 1u) << again.err;
  EXPECT_EQ(BoardOf(again.Dumps()[0]), Board({{"bottom:0", 101, 1}}));
}

TEST_F(BoardScenarioTest, DragWhilePausedIsRefused) {
  SeedBoard(data, {{"bottom:0", 101, 1}});
  // The slot does hold a prop, so the refusal can only come from the pause.
  const AppResult run = runner.RunScenario(data, "pause\ndrag bottom:0 top:0\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("paused"), std::string::npos) << run.err;
}

// The split prop is picked up while the first beam is carried to its centre: the side beams
// start on the board, where the beam is, and leave it to be paid like any other.
TEST_F(BoardScenarioTest, SplitBeamsOfAPropPickedUpWhileABeamReachesItStartWhereTheBeamIs) {
  SeedBoard(data, {{"top:22", 105, 1}});
  // The short wait brings the beam near the prop before the drag takes it to the tray; the long
  // one gives the beams time to finish before the count.
  const AppResult run = runner.RunScenario(data, "wait 0.35\ndrag top:22 bottom:3\nwait 30\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Dumps().size(), 1u) << run.out;
  // The rows are not compared through Board here, because TypeOf has no entry for 105.
  EXPECT_EQ(run.Dumps()[0].at("beams"), 2);
}

TEST_F(BoardScenarioTest, LightSourcesLaunchBeamsThatTheDumpCounts) {
  // Nothing is seeded, so the run starts on a new data folder and both rows must be empty.
  const AppResult run = runner.RunScenario(data, "dump\nwait 4\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  EXPECT_EQ(dumps[0].at("lights"), 1);
  EXPECT_EQ(dumps[0].at("top"), json::object());
  EXPECT_EQ(dumps[0].at("bottom"), json::object());
  // The count at the start may be zero, so only its kind is checked; after four seconds it must be
  // above zero.
  EXPECT_TRUE(dumps[0].at("beams").is_number_unsigned());
  EXPECT_EQ(dumps[1].at("lights"), 1);
  EXPECT_GT(dumps[1].at("beams").get<int>(), 0);
}

}  // namespace
}  // namespace app_test
