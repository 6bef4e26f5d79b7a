/*
 * Plays the game as a player would, by clicks, drags and waits, and checks the state that dumps
 * report. A test usually seeds the saved store, plays a script and compares dumps taken before and
 * after a step. Sounds and fly tips in a dump are those since the previous one, so a later dump
 * shows just what the last step caused. Playing again on the same data folder acts as a restart,
 * which is how saving is tested.
 */
#include <gtest/gtest.h>

#include "AppRunner.h"
#include "PlayState.h"

namespace app_test {
namespace {

using nlohmann::json;

// Panels open with an animation and wire their rows' buttons when the engine starts the rows,
// so a scenario lets a moment pass after opening one. Queued fly tips show 0.3 s apart, and a
// sound needs a frame to free its channel, as between two taps of a player.
constexpr const char* kSettle = "wait 0.5\n";
// Longer than the 0.3 s between queued tips, so a tip raised by the click before it is on show by
// the next command.
constexpr const char* kTip = "wait 0.4\n";
constexpr const char* kFrame = "wait 0.05\n";

// A click finds its button by the end of its path. Panels share the name CloseBtn, so the panel's
// name has to be part of the path.
std::string Close(const std::string& panel) { return "click " + panel + "/MainRoot/AniRoot/CloseBtn\n"; }

// Eighteen props in the tray, as the saved slot map stores them.
std::string FullTray() {
  // Gives "0,101,1|1,101,1|" and so on up to "17,101,1|": slot, prop id and level, each entry
  // closed by a bar. Slots 0 to 17 are the whole tray.
  std::string slots;
  for (int i = 0; i < 18; ++i) slots += std::to_string(i) + ",101,1|";
  return slots;
}

class PlayScenarioTest : public ::testing::Test {
 protected:
  // Returns a value, so it can't use the ASSERT macros, which need a void function. A failed run
  // is reported but the test goes on, and callers must check the number of dumps before they index
  // them.
  std::vector<json> Play(const std::string& scenario) {
    const AppResult run = runner.RunScenario(data, scenario);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.Dumps();
  }

  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

TEST_F(PlayScenarioTest, BuyingFillsTheTrayThenRefusesWithTheFullTip) {
  SeedStore(data, {{"goldCount", "100K"}});
  // Eighteen purchases fill slots 0 to 17, with a frame after each so that no purchase sound is
  // lost. The nineteenth click comes after the first dump, so its effects stand alone in the
  // second.
  const std::vector<json> dumps =
      Play(Repeat(std::string("click newPropBtn\n") + kFrame, 18) + "dump\nclick newPropBtn\n" + kTip + "dump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& full = dumps[0];
  EXPECT_EQ(full.at("bottom").size(), 18u);
  EXPECT_EQ(Count(full.at("sounds"), "NewProp"), 18);
  // Starts at 1 and rises by one with each of the 18 purchases.
  EXPECT_EQ(full.at("levels").at("newProp"), 19) << "each purchase raises the price";
  EXPECT_EQ(Mission(full, "NewPropCount").at("state"), "Reward") << "ten new props complete the first stage";

  const json& refused = dumps[1];
  EXPECT_EQ(refused.at("flyTips"), json::array({"道具已经满了"}));
  EXPECT_EQ(refused.at("sounds"), json::array({"Error"}));
  EXPECT_EQ(refused.at("bottom"), full.at("bottom"));
  EXPECT_EQ(refused.at("prices").at("newPropCost"), full.at("prices").at("newPropCost"));
  // The check fails if gold was taken, but lets any gold earned between the dumps pass.
  EXPECT_GE(Amount(refused.at("gold")), Amount(full.at("gold"))) << "a refused purchase takes no gold";
}

TEST_F(PlayScenarioTest, FullTrayIsReportedBeforeMissingGold) {
  // Both reasons to refuse hold here, no gold and no free slot, so the single tip shows which one
  // is tested first.
  SeedStore(data, {{"goldCount", "0"}, {"bottomSlotInfo", FullTray()}});
  const std::vector<json> dumps = Play(std::string("click newPropBtn\n") + kTip + "dump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].at("flyTips"), json::array({"道具已经满了"}));
  // This is the run's first dump, so the start-up music is listed before the refusal.
  EXPECT_EQ(dumps[0].at("sounds"), json::array({"BGM", "Error"}));
}

TEST_F(PlayScenarioTest, BuyingWithoutGoldIsRefusedAndChangesNothing) {
  // Nothing is seeded: a new game has 10 gold and the first prop costs 8. The 2 left can't pay for
  // a second one.
  const std::vector<json> dumps = Play(std::string("click newPropBtn\ndump\nclick newPropBtn\n") + kTip + "dump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& bought = dumps[0];
  EXPECT_EQ(bought.at("gold"), Shown("2")) << "ten gold pay the first prop of eight";
  EXPECT_EQ(bought.at("bottom").size(), 1u);
  EXPECT_EQ(Count(bought.at("sounds"), "NewProp"), 1);

  const json& refused = dumps[1];
  EXPECT_EQ(refused.at("flyTips"), json::array({"金币数量不足"}));
  EXPECT_EQ(refused.at("sounds"), json::array({"Error"}));
  EXPECT_EQ(refused.at("gold"), bought.at("gold"));
  EXPECT_EQ(refused.at("bottom"), bought.at("bottom"));
  EXPECT_EQ(refused.at("prices").at("newPropCost"), bought.at("prices").at("newPropCost"));
}

TEST_F(PlayScenarioTest, MergedPropOnTheBoardEarnsGold) {
  SeedStore(data, {{"bottomSlotInfo", "0,101,1|1,101,1|"}});
  // Dropping slot 0 on its equal in slot 1 leaves one level 2 prop in slot 1. That prop then goes
  // to the board, and the 20 s give beams time to pass through it.
  const std::vector<json> dumps = Play("drag bottom:0 bottom:1\ndump\ndrag bottom:1 top:12\nwait 20\ndump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& merged = dumps[0];
  // The whole object is compared, so a prop left behind in slot 0 would fail the check as well.
  EXPECT_EQ(merged.at("bottom"), json({{"1", {{"propId", 101}, {"level", 2}, {"type", "Add"}}}}));
  EXPECT_EQ(Mission(merged, "MegreTimes").at("curValue"), Shown("1"));

  const json& played = dumps[1];
  EXPECT_EQ(played.at("bottom"), json::object());
  EXPECT_EQ(played.at("top"), json({{"12", {{"propId", 101}, {"level", 2}, {"type", "Add"}}}}));
  // No gold is seeded, so the game begins with 10 and anything above that was earned on the board.
  EXPECT_GT(Amount(played.at("gold")), BigNumber(10)) << "beams through the prop earn gold";
  EXPECT_GT(Amount(Mission(played, "GoldCount").at("curValue")), BigNumber::Zero);
  EXPECT_GT(Amount(Mission(played, "LaunchLightCount").at("curValue")), BigNumber::Zero);
}

TEST_F(PlayScenarioTest, UpgradesStopAtTheirMaximumWithTheFullLevelTip) {
  // One step below the maximum of the speed, interval and light-source rows of level 1.
  SeedStore(data, {{"goldCount", "10M"}, {"moveSpeed", 14}, {"createSpeed", 20}, {"newLight", 4}});
  const std::string rows[] = {"item_moveSpeed", "item_createSpeed", "item_newLight", "item_baseIncome"};
  // The first round only has to keep its sounds apart, so a frame after each click is enough. The
  // second expects refusals, and each of those needs the longer wait for its tip.
  std::string buyOnce, buyAgain;
  for (const std::string& row : rows) {
    buyOnce += "click " + row + "/upgradeBtn\n" + kFrame;
    buyAgain += "click " + row + "/upgradeBtn\n" + kTip;
  }
  const std::vector<json> dumps =
      Play(std::string("click upgradeBtn\n") + kSettle + buyOnce + "dump\n" + buyAgain + "dump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& top = dumps[0];
  // The first round adds one step to each of the four rows clicked: 14 to 15, 20 to 21, 4 to 5 and
  // 1 to 2. The newProp level stays at 1 because nothing was bought.
  EXPECT_EQ(top.at("levels"),
            json({{"baseIncome", 2}, {"moveSpeed", 15}, {"createSpeed", 21}, {"newProp", 1}, {"newLight", 5}}));
  EXPECT_EQ(top.at("lights"), 5) << "the fifth light source is on the board";
  EXPECT_EQ(Count(top.at("sounds"), "Upgrade"), 4);

  const json& again = dumps[1];
  // The first three rows are now at their maximum and refuse. The fourth, base income, still goes
  // up from 2 to 3, which accounts for the one upgrade sound.
  EXPECT_EQ(again.at("flyTips"), json::array({"满级", "满级", "满级"}));
  EXPECT_EQ(Count(again.at("sounds"), "Error"), 3);
  EXPECT_EQ(Count(again.at("sounds"), "Upgrade"), 1) << "base income has no maximum";
  EXPECT_EQ(again.at("levels").at("baseIncome"), 3);
  for (const char* key : {"moveSpeed", "createSpeed", "newLight"}) {
    EXPECT_EQ(again.at("levels").at(key), top.at("levels").at(key)) << key;
  }
  for (const char* key : {"moveSpeedUpCost", "createSpeedUpCost", "newLightCost"}) {
    EXPECT_EQ(again.at("prices").at(key), top.at("prices").at(key)) << key;
  }
}

TEST_F(PlayScenarioTest, CompletedMissionIsClaimedOnceAndMovesToItsNextStage) {
  SeedStore(data, {{"goldCount", "100"}, {"mvNewPropCount", "10"}});
  // The button is named without its row, so the checks on NewPropCount also prove which mission
  // the click claimed.
  const std::vector<json> dumps = Play(std::string("click missionBtn\n") + kSettle + "click getRewardBtn\n" + kTip +
                                       "dump\n" + "click getRewardBtn\n" + kTip + "dump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& claimed = dumps[0];
  const json mission = Mission(claimed, "NewPropCount");
  EXPECT_EQ(mission.at("state"), "Normal");
  EXPECT_EQ(mission.at("curLevel"), 2);
  EXPECT_EQ(mission.at("rewardLevel"), 1);
  EXPECT_EQ(Count(claimed.at("sounds"), "GetGold"), 1);
  EXPECT_EQ(Count(claimed.at("flyTips"), "金币+1K"), 1);
  // The 100 seeded gold plus the reward of 1,000.
  EXPECT_GE(Amount(claimed.at("gold")), BigNumber(1100)) << "the reward of 1K is paid";

  const json& again = dumps[1];
  EXPECT_EQ(again.at("flyTips"), json::array({"任务暂未达成"}));
  EXPECT_EQ(again.at("sounds"), json::array({"Error"}));
  // The second click finds stage 2 unfinished. Comparing the whole mission makes sure the refusal
  // changed neither its levels nor its progress.
  EXPECT_EQ(Mission(again, "NewPropCount"), mission);
}

TEST_F(PlayScenarioTest, BotRunsCoolsDownAndIsReadyAgainAsTheClockMoves) {
  // Bot 1 works for 180 s and then cools down for 300 s. Reopening the panel reads the clock.
  const std::string reopen = Close("BMBotsPanel") + "click botsBtn\nwait 2\n";
  const std::string use = std::string("click useBtn\n") + kTip;
  // The clock first moves 181 s, one past the 180 s effect. The next 301 s make 482 s in all, past
  // the 480 s at which the cooldown ends. A use is tried while the bot works and again while it
  // cools down, and each attempt has its own dump.
  const std::vector<json> dumps =
      Play(std::string("click botsBtn\n") + kSettle + use + "dump\n" + use + "dump\n" + "clock +181000\n" + reopen +
           "dump\n" + use + "dump\n" + "clock +301000\n" + reopen + "dump\n");
  ASSERT_EQ(dumps.size(), 5u);
  const json running = Bot(dumps[0], 1);
  EXPECT_EQ(running.at("state"), "InUse");
  // Both end times are set when the bot starts, and the cooldown ends 300,000 ms after the effect.
  EXPECT_EQ(running.at("cdEndTime").get<int64_t>() - running.at("inUseCDEndTime").get<int64_t>(), 300'000);
  EXPECT_EQ(Count(dumps[0].at("sounds"), "Upgrade"), 1);
  EXPECT_EQ(Bot(dumps[0], 2).at("state"), "Empty") << "only the clicked row's bot starts";

  EXPECT_EQ(dumps[1].at("flyTips"), json::array({"使用中"}));
  // Using a working bot again must not restart or extend either time.
  EXPECT_EQ(Bot(dumps[1], 1), running);

  const json cooling = Bot(dumps[2], 1);
  EXPECT_EQ(cooling.at("state"), "CD");
  // The end of the effect is cleared to 0 once it has passed, while the cooldown keeps the end
  // time fixed at the start.
  EXPECT_EQ(cooling.at("inUseCDEndTime"), 0);
  EXPECT_EQ(cooling.at("cdEndTime"), running.at("cdEndTime"));
  EXPECT_EQ(dumps[3].at("flyTips"), json::array({"冷却中"}));
  EXPECT_EQ(Bot(dumps[3], 1), cooling);

  const json ready = Bot(dumps[4], 1);
  EXPECT_EQ(ready.at("state"), "Empty");
  EXPECT_EQ(ready.at("inUseCDEndTime"), 0);
  EXPECT_EQ(ready.at("cdEndTime"), 0);
}

// A headless run plays far faster than real time; the bot still ends its effect and its
// cooldown at the game time a player would see them end.
TEST_F(PlayScenarioTest, ABotsPhasesEndAtTheGameTimeAPlayerWouldSee) {
  SeedStore(data, {{"levelId", 7}});  // bot 6 (120 s effect, 3,600 s cooldown) opens at level 7
  // The waits land about 2 s on either side of each change: 118 s and 122 s around the end of the
  // effect at 120 s, then 3,718 s and 3,722 s around the end of the cooldown at 3,720 s.
  const std::vector<json> dumps = Play(std::string("click botsBtn\n") + kSettle + "click item_6/useBtn\n" +
                                       "wait 118\ndump\nwait 4\ndump\nwait 3596\ndump\nwait 4\ndump\n");
  ASSERT_EQ(dumps.size(), 4u);
  EXPECT_EQ(Bot(dumps[0], 6).at("state"), "InUse");
  EXPECT_EQ(Bot(dumps[1], 6).at("state"), "CD");
  EXPECT_EQ(Bot(dumps[2], 6).at("state"), "CD");
  EXPECT_EQ(Bot(dumps[3], 6).at("state"), "Empty");
}

// Bot 1 works for 180 s and cools down for 300 s; a run started with the clock moved on
// settles it as a player reopening the app then would find it.
TEST_F(PlayScenarioTest, AClockOffsetAtStartActsAsTimeTheAppWasClosed) {
  // This run only prepares the store: bot 1 is working when the game quits.
  const std::vector<json> started =
      Play(std::string("click botsBtn\n") + kSettle + "click useBtn\n" + kTip + "dump\nquit\n");
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(Bot(started[0], 1).at("state"), "InUse");
  struct Case {
    const char* offsetMs;
    const char* state;
  };
  // 60 s is within the 180 s effect, 200 s falls in the cooldown that lasts until 480 s, and 500 s
  // is past both.
  for (const Case& c : {Case{"60000", "InUse"}, Case{"200000", "CD"}, Case{"500000", "Empty"}}) {
    // Each offset gets its own copy of the store, because a run saves when it ends and would pass
    // its settled bot on to the next case.
    TempFolder copy;
    fs::copy(data, copy.path / "data");
    const AppResult run = runner.RunScenario(copy.path / "data", "dump\n", {"--clock-offset", c.offsetMs});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.Dumps().size(), 1u) << c.offsetMs;
    EXPECT_EQ(Bot(run.Dumps()[0], 1).at("state"), c.state) << c.offsetMs;
  }
}

TEST_F(PlayScenarioTest, NextLevelResetsTheBoardAndProgressAndIsKeptAcrossARestart) {
  // Gold exactly at the unlock price of level 2.
  SeedStore(data, {{"goldCount", "50K"},
                   {"baseIncome", 3},
                   {"moveSpeed", 2},
                   {"createSpeed", 4},
                   {"newProp", 5},
                   {"newLight", 2},
                   {"topSlotInfo", "12,101,2|"},
                   {"bottomSlotInfo", "0,102,1|"}});
  // The entry's path includes lockObj because the main screen's button also ends in levelBtn. The
  // unlock takes effect through nextBtn, in the tip that opens after it.
  const std::vector<json> dumps = Play(std::string("click levelBtn\n") + kSettle + "click item2/lockObj/levelBtn\n" +
                                       kSettle + "click nextBtn\n" + kSettle + "dump\nquit\n");
  ASSERT_EQ(dumps.size(), 1u);
  const json& next = dumps[0];
  EXPECT_EQ(next.at("level"), 2);
  // The price uses up the seeded 50K exactly, and the new level then begins with the 10 gold of a
  // new game.
  EXPECT_EQ(next.at("gold"), Shown("10"));
  EXPECT_EQ(next.at("levels"),
            json({{"baseIncome", 1}, {"moveSpeed", 1}, {"createSpeed", 1}, {"newProp", 1}, {"newLight", 1}}));
  EXPECT_EQ(next.at("top"), json::object());
  EXPECT_EQ(next.at("bottom"), json::object());
  EXPECT_EQ(next.at("lights"), 1);
  EXPECT_EQ(next.at("prices").at("newPropCost"), Shown("12")) << "prices of the level 2 row";
  EXPECT_EQ(next.at("prices").at("nextLevelUnLockCost"), Shown("150K"));
  EXPECT_EQ(Mission(next, "Level").at("state"), "Reward") << "passing level 1 completes the level mission";
  // One for each click: the level panel, the unlock and the confirmation.
  EXPECT_EQ(Count(next.at("sounds"), "BtnClick"), 3);

  const std::vector<json> restart = Play("dump\n");
  ASSERT_EQ(restart.size(), 1u);
  EXPECT_EQ(Kept(restart[0]), Reloaded(next));

  // The ring keeps position 2 open: its neighbour 4 can be unlocked next, with level 3's price.
  SeedStore(data, {{"goldCount", "150K"}});
  // Only the gold was seeded again. Level 3 can be reached only if the store still holds the
  // passed level 2.
  const std::vector<json> third = Play(std::string("click levelBtn\n") + kSettle + "click item4/lockObj/levelBtn\n" +
                                       kSettle + "click nextBtn\n" + kSettle + "dump\n");
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].at("level"), 3);
}

TEST_F(PlayScenarioTest, UnlockWithoutEnoughGoldKeepsTheLevelAndOpensNoTip) {
  SeedStore(data, {{"goldCount", "49K"}});
  // Runs the script directly, since Play expects status 0 and this one has to fail at its last
  // line. The dump before that line is still there to check.
  const AppResult run = runner.RunScenario(data, std::string("click levelBtn\n") + kSettle +
                                                     "click item1/lockObj/levelBtn\n" + kTip + "dump\nclick nextBtn\n");
  EXPECT_EQ(run.status, 1) << "the next-level tip stays closed, so its button cannot be clicked";
  EXPECT_NE(run.err.find("nextBtn"), std::string::npos) << run.err;
  const std::vector<json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].at("flyTips"), json::array({"金币数量不足"}));
  EXPECT_EQ(Count(dumps[0].at("sounds"), "Error"), 1);
  EXPECT_EQ(dumps[0].at("level"), 1);
}

TEST_F(PlayScenarioTest, FinalPurchaseCompletesTheGameForGood) {
  SeedStore(data, {{"levelId", 10}, {"goldCount", "800M"}});
  // The first dump is taken while the message box is open. OkBtn closes the box, and only then is
  // the final button tried a second time.
  const std::vector<json> dumps = Play(std::string("click levelBtn\n") + kSettle + "click finalBtn\n" + kFrame +
                                       "dump\nclick OkBtn\n" + kFrame + "click finalBtn\n" + kTip + "dump\n");
  ASSERT_EQ(dumps.size(), 2u);
  const json& bought = dumps[0];
  EXPECT_EQ(bought.at("isFinal"), true);
  // Not compared with zero, so a little gold earned after the purchase doesn't fail the test.
  EXPECT_LT(Amount(bought.at("gold")), BigNumber(1000)) << "800M paid";
  EXPECT_EQ(bought.at("messageBox"),
            json({{"text", "恭喜通关\n你已经打通所有关卡,最后问一句\n你相信光吗?"}, {"buttons", {"信"}}}));

  const json& again = dumps[1];
  EXPECT_TRUE(again.at("messageBox").is_null());
  EXPECT_EQ(again.at("flyTips"), json::array({"已经通关"}));
  EXPECT_EQ(again.at("sounds"), json::array({"BtnClick", "Error"})) << "the box's button, then the refusal";
  EXPECT_EQ(again.at("gold"), bought.at("gold"));

  // The script before had no quit, so the finished game must also be saved when a run simply comes
  // to its end.
  const std::vector<json> restart = Play("dump\n");
  ASSERT_EQ(restart.size(), 1u);
  EXPECT_EQ(restart[0].at("isFinal"), true);
}

// A short session touching everything the game saves, then a restart with the same store.
TEST_F(PlayScenarioTest, QuitAndRestartKeepsWhatThePlayerDid) {
  SeedStore(data, {{"goldCount", "5K"}});
  // The upgrade and bots panels are closed before the next main-screen button is clicked. The
  // pause comes before the dump and quit follows at once, because the dump has to match what the
  // restart loads.
  const std::string session =
      std::string("click newPropBtn\nclick newPropBtn\ndrag bottom:0 top:12\n") + "click upgradeBtn\n" + kSettle +
      "click item_baseIncome/upgradeBtn\n" + kFrame + "click item_newLight/upgradeBtn\n" + kFrame +
      Close("BMUpgradePanel") + "click botsBtn\n" + kSettle + "click useBtn\n" + kFrame + Close("BMBotsPanel") +
      "click setBtn\n" + kSettle + "click flyTextBtn\n" + kFrame + "click pianoBtn\n" + "wait 3\npause\ndump\nquit\n";
  const std::vector<json> before = Play(session);
  ASSERT_EQ(before.size(), 1u);
  const json& played = before[0];
  EXPECT_EQ(played.at("showFlyText"), true);
  EXPECT_EQ(played.at("pianoSoundEffect"), true);
  EXPECT_EQ(played.at("levels").at("baseIncome"), 2);
  EXPECT_EQ(played.at("lights"), 2);
  // Two props were bought and one was dragged to the board, so one is left in the tray.
  EXPECT_EQ(played.at("top").size(), 1u);
  EXPECT_EQ(played.at("bottom").size(), 1u);
  EXPECT_EQ(Bot(played, 1).at("state"), "InUse");

  const std::vector<json> after = Play("dump\n");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Kept(after[0]), Reloaded(played));
}

}  // namespace
}  // namespace app_test
