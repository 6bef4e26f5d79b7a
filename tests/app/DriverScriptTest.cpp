/*
 * Plays small scenario scripts through the real executable and checks how their lines are read,
 * refused and run. The number of JSON dumps on stdout tells how far a script got, so dumps are
 * placed around the line under test. Exit status and stderr then say why a run stopped. The last
 * test instead seeds the store first and examines the content of a single dump, the listing of
 * texts on screen.
 */
#include <gtest/gtest.h>

#include "AppRunner.h"
#include "PlayState.h"

namespace app_test {
namespace {

class DriverScriptTest : public ::testing::Test {
 protected:
  // Must stay declared before `data`, whose initialiser reads this runner's folder: members are
  // initialised in declaration order.
  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

TEST_F(DriverScriptTest, LineThatCannotRunStopsTheRunNamingLineAndText) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // `reason` is a part of the message. Some lines are malformed; others are well formed but fail
  // for lack of a target, such as a button, a focused field, a prop or a window. Commands and slot
  // names are case-sensitive ("Dump", "Top:1"). The huge clock step is the largest signed 64-bit
  // integer, so it is refused for its size, not its form. top:25 and bottom:18 are the first
  // numbers past the end.
  const std::vector<Case> cases{
      {"jump 3", "unknown command"},
      {"Dump", "unknown command"},
      {"wait", "seconds"},
      {"wait soon", "seconds"},
      {"wait -1", "seconds"},
      {"wait 2 3", "seconds"},
      {"wait nan", "seconds"},
      {"clock 500", "+MS"},
      {"clock +5.5", "+MS"},
      {"clock +-5", "+MS"},
      {"clock +9223372036854775807", "at most 1e12"},
      {"pause now", "no argument"},
      {"dump all", "no argument"},
      {"click", "name"},
      {"click BtnBuy", "no active button or text field whose path ends with \"BtnBuy\""},
      {"type", "the text to type"},
      {"type GIFT2024ABCD", "no text field has focus"},
      {"drag top:1", "top:N or bottom:N"},
      {"drag top:1 side:2", "top:N or bottom:N"},
      {"drag top:-1 top:2", "top:N or bottom:N"},
      {"drag Top:1 top:2", "top:N or bottom:N"},
      {"drag top:1x top:2", "top:N or bottom:N"},
      {"drag top:1 top:2 top:3", "top:N or bottom:N"},
      {"drag top:25 bottom:0", "top:25 is out of range: top slots are 0 to 24"},
      {"drag top:0 bottom:18", "bottom:18 is out of range: bottom slots are 0 to 17"},
      {"drag top:1 bottom:2", "no prop in top:1"},
      {"screenshot shot.bmp", ".png"},
      {"screenshot shot.png", "screenshots need the window"},
  };
  for (const Case& c : cases) {
    const AppResult run = runner.RunScenario(data, "# first a dump\ndump\n" + c.line + "   # the faulty line\ndump\n");
    // A scenario that fails while running ends with 1, unlike wrong usage on the command line,
    // which ends with 2.
    EXPECT_EQ(run.status, 1) << c.line;
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << c.line << "\n" << run.err;
    EXPECT_NE(run.err.find("\"" + c.line + "\""), std::string::npos) << c.line << "\n" << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.line << "\n" << run.err;
    EXPECT_EQ(run.Dumps().size(), 1u) << "lines after the faulty one must not run: " << c.line;
  }
}

TEST_F(DriverScriptTest, CommentsBlankLinesAndCrlfLineEndsAreAccepted) {
  // The script starts with a UTF-8 byte order mark. Its literal is closed before "dump" because a
  // hex escape takes every hex digit that follows, and would swallow the "d". The second dump
  // stands last, so counting two shows that the lines between were accepted.
  const AppResult run = runner.RunScenario(
      data, "\xEF\xBB\xBF" "dump # state at start\r\n\r\n   # a comment line\r\n\twait 0.5\r\nclock +60000\r\n"
            "pause\r\nresume\r\nfocus-lost\r\nfocus-gained\r\ndump\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Dumps().size(), 2u) << run.out;
}

TEST_F(DriverScriptTest, QuitEndsTheScenarioAndLaterLinesDoNotRun) {
  // The unknown command would give status 1 if it were reached, so status 0 also shows that lines
  // after quit are not checked in advance.
  const AppResult run = runner.RunScenario(data, "dump\nquit\nno-such-command\ndump\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Dumps().size(), 1u);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// Every text on screen comes with where its characters are drawn, in window points from the top
// left corner: the interface's texts, the board's prop labels and its floating numbers.
TEST(DriverTextsTest, EveryTextComesWithItsRectangleOnScreenTheBoardsTextsIncluded) {
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  // Floating numbers are off in a fresh store, so flyText turns them on; the top slot row puts a
  // prop on the board for the label check.
  SeedStore(data, {{"flyText", 1}, {"topSlotInfo", "12,101,2|"}, {"goldCount", "10"}});
  const AppResult run = runner.RunScenario(data, "wait 4\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Dumps().size(), 1u) << run.out;
  const nlohmann::json texts = run.Dumps()[0].at("texts");
  bool label = false, number = false, gold = false;
  for (const nlohmann::json& entry : texts) {
    const std::string path = entry.at("path");
    SCOPED_TRACE(path);
    EXPECT_TRUE(entry.at("overflows").is_boolean());
    const nlohmann::json& rect = entry.at("rect");
    ASSERT_EQ(rect.size(), 4u);
    // A rectangle is x, y, width and height, as the sums below use it.
    EXPECT_GT(rect[2].get<double>(), 0);
    EXPECT_GT(rect[3].get<double>(), 0);
    // Headless runs keep the reference portrait screen, one pixel a point.
    EXPECT_GE(rect[0].get<double>(), 0);
    EXPECT_GE(rect[1].get<double>(), 0);
    EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), 1080);
    EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 1920);
    // The flags gather over the whole list, since the kinds may come in any order; each must turn
    // up at least once.
    label |= path.ends_with("Prop/Look/Text") && entry.at("text").get<std::string>().starts_with("+");
    number |= path.ends_with("FlyTexts/FlyText");
    if (path.ends_with("goldCount/Text")) {
      gold = true;
      // y grows downwards, so below 300 of 1920 points means the top sixth of the screen.
      EXPECT_LT(rect[1].get<double>(), 300) << "the gold is at the top";
    }
  }
  EXPECT_TRUE(label) << texts.dump();
  EXPECT_TRUE(number) << texts.dump();
  EXPECT_TRUE(gold) << texts.dump();
}

}  // namespace
}  // namespace app_test
