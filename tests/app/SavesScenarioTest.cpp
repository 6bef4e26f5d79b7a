#include <gtest/gtest.h>

#include <string>

#include "AppRunner.h"
#include "engine/prefs/PrefsStore.h"

namespace app_test {
namespace {

std::uintmax_t HistoryBytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const char* side : {"", "-wal", "-shm"}) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(folder / (std::string(PrefsStore::historyFileName) + side), ec);
    if (!ec) bytes += size;
  }
  return bytes;
}

// Hundreds of purchases and drops over ten days of device time: the history keeps the newest
// 50 steps and a week of hours, within a megabyte.
TEST(SavesScenarioTest, TheHistoryStaysBoundedOverALongGame) {
  AppRunner runner;
  TempFolder data;
  std::string scenario = "wait 3\nclick newPropBtn\nwait 0.5\n";
  for (int hour = 0; hour < 240; ++hour) {
    const std::string slot = "top:" + std::to_string(hour % 25);
    scenario += "drag bottom:0 " + slot + "\nwait 0.1\ndrag " + slot + " bottom:0\nclock +3600000\nwait 1\n";
  }
  scenario += "dump\n";
  const AppResult run = runner.RunScenario(data.path, scenario);
  ASSERT_EQ(run.status, 0) << run.err;
  int steps = 0, hours = 0;
  for (const HistoryPoint& point : PrefsStore::ReadHistory(data.path)) {
    (point.kind == HistoryKind::Step ? steps : hours)++;
  }
  EXPECT_EQ(steps, 50);
  EXPECT_GE(hours, 168);
  EXPECT_LE(hours, 170);
  EXPECT_LE(HistoryBytes(data.path), 1'000'000u);
  const AppResult listed = runner.Run({"save", "history", "--data-dir", data.path.string()});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("hourly point"), std::string::npos);
}

// The keys press the main screen's buttons only while nothing covers it, Escape closes the
// panel in front, ? lists the keys, and a text field keeps its typing to itself.
TEST(SavesScenarioTest, KeysPressTheMainButtonsAndNeverActWhileATextFieldTypes) {
  AppRunner runner;
  TempFolder data;
  const AppResult run = runner.RunScenario(data.path,
                                           "wait 3\nkey b\nwait 0.5\ndump\n"              // bought
                                           "key o\nwait 0.5\nkey b\nwait 0.5\ndump\n"    // settings cover the screen
                                           "click giftCodeBtn\nwait 0.5\nclick inputField\n"
                                           "key escape\nwait 0.5\nkey escape\nwait 0.5\nkey escape\nwait 1\n"
                                           "wait 12\nkey b\nwait 0.5\ndump\n"           // all closed: bought again
                                           "key ?\nwait 0.5\ndump\nkey escape\nwait 0.5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<nlohmann::json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 5u) << run.out;
  EXPECT_EQ(dumps[0]["bottom"].size(), 1u);
  EXPECT_EQ(dumps[1]["bottom"].size(), 1u);
  EXPECT_EQ(dumps[2]["bottom"].size(), 2u) << run.err;
  ASSERT_TRUE(dumps[3]["messageBox"].is_object());
  EXPECT_NE(dumps[3]["messageBox"]["text"].get<std::string>().find("Ctrl+S"), std::string::npos);
  EXPECT_TRUE(dumps[4]["messageBox"].is_null());
}

// The notation and reduced motion switch from the settings, stay switched after a restart, and
// leave the dump's amounts in letters; every amount on screen follows the notation.
TEST(SavesScenarioTest, NotationAndReducedMotionAreKeptAndTheDumpKeepsLetters) {
  AppRunner runner;
  TempFolder data;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(data.path);
  store->SetString("goldCount", "1.5M");
  store.reset();
  const AppResult run = runner.RunScenario(data.path,
                                           "wait 3\ndump\nclick setBtn\nwait 0.5\nclick notationBtn\n"
                                           "click reducedMotionBtn\nwait 0.5\ndump\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<nlohmann::json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  EXPECT_EQ(dumps[0]["notation"], "letters");
  EXPECT_EQ(dumps[1]["notation"], "scientific");
  EXPECT_EQ(dumps[1]["reducedMotion"], !dumps[0]["reducedMotion"].get<bool>());
  EXPECT_EQ(dumps[1]["gold"], "1.5M");
  const std::string texts = dumps[2].dump();
  EXPECT_NE(texts.find("\"1.5e6\""), std::string::npos) << texts;
  EXPECT_EQ(texts.find("\"1.5M\""), std::string::npos) << texts;

  const AppResult again = runner.RunScenario(data.path, "wait 3\ndump\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.Dumps().at(0)["notation"], "scientific");
  EXPECT_EQ(again.Dumps().at(0)["reducedMotion"], dumps[1]["reducedMotion"]);
}

}  // namespace
}  // namespace app_test
