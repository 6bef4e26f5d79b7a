/*
 * Runs the BeamoraGameManger component through frames, focus, pause and quit events, and judges it
 * by hook calls, sounds and writes to the store. The fixture makes a data manager with its data
 * still unbuilt and adds the component; the first frame does the start-up. From then on a tick
 * runs once per second of game time and saves earnings, while the leave events save at once.
 */
#include <algorithm>

#include "ProgressFixture.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BeamoraGameManger.h"

namespace progress_test {
namespace {

class GameLoopTest : public ProgressTest {
 protected:
  GameLoopTest() {
    missions.dataList = {StageRow(MissionType::GoldCount, 1, "100", "50"),
                         StageRow(MissionType::MegreTimes, 1, "3", "5")};
    bots.dataList = {BotRow(1, BotsType::CreateSpeed, 0.5f, 2, 1)};
    hooks.topSlots = "1,1,1|";
    hooks.bottomSlots = "0,2,1|";
    // Left unbuilt here, so that FocusBeforeStartUpLogsAndSavesNothing can send events before the
    // first frame builds the data. The tables are filled first because they serve the managers
    // built after them.
    data = &NewData(&hooks);
    manager = &engine->ActiveScene().CreateObject("BeamoraGameManger").AddComponent<BeamoraGameManger>();
  }

  /// Runs frames of half a second until `seconds` of game time have passed.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) engine->Frame(0.5);
  }

  int SaveSetWrites() const {
    return store->Writes("goldCount") + store->Writes("topSlotInfo") + store->Writes("bottomSlotInfo") +
           store->Writes("mvGoldCount") + store->Writes("mvMegreTimes");
  }

  RecordingHooks hooks;
  DataManagerBeamora* data;
  BeamoraGameManger* manager;
};

TEST_F(GameLoopTest, StartUpBuildsDataThenBoardThenTicksThenPlaysTheMusic) {
  engine->Frame(0.5);
  ASSERT_TRUE(data->playerDataInit);
  // The first three calls come from building the data, the next two from the board and the last
  // two from the first tick, which runs in the start-up frame itself.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpdateGoldCount", "UpdateLevel", "AddScatteId 2", "InitNodePos",
                                                   "InitGamePlay", "UpdateRedPoint", "BotsTicked"}));
  EXPECT_EQ(data->missionDataList.size(), 2u);
  EXPECT_EQ(data->botsDataList.size(), 1u);
  EXPECT_EQ(SoundManager::Instance().TakeRecentSounds(), std::vector<std::string>{"BGM"});
  EXPECT_TRUE(SoundManager::Instance().TakeRecentSounds().empty());
}

TEST_F(GameLoopTest, EarningsReachTheStoreWithinASecond) {
  engine->Frame(0.5);
  for (int second = 1; second <= 3; ++second) {
    data->playerData->AddGold(BigNumber(1000), false);
    data->AddMissionValue(MissionType::MegreTimes, 1);
    Play(1);
    EXPECT_EQ(Prefs().GetString("goldCount", ""), data->playerData->goldCount.ToText()) << second;
    EXPECT_EQ(Prefs().GetString("mvGoldCount", ""), data->missionDataList[0].curValue.ToText()) << second;
    EXPECT_EQ(Prefs().GetString("mvMegreTimes", ""), BigNumber(second).ToText()) << second;
  }
  EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "UpdateRedPoint"), 4);
}

TEST_F(GameLoopTest, TheTickEndsABotsEffectAndCooldownWithoutABotsPanel) {
  // With no hooks there is nobody to hear BotsTicked, so the changes of state below must come from
  // the tick itself.
  data->SetHooks(nullptr);
  engine->Frame(0.5);
  BotsData& bot = data->botsDataList[0];
  ASSERT_TRUE(bot.UseBots());
  // The bot's 0.5 takes half off the level's interval of 2.5.
  EXPECT_FLOAT_EQ(data->playerData->FinalCreateSpeed(), 1.25f);
  std::vector<BotsState> states;
  for (int second = 0; second < 5; ++second) {
    AdvanceClock(1'000);
    Play(1);
    states.push_back(bot.botsState);
  }
  // The effect lasts two seconds and the cooldown one. The reading at second 2 still shows InUse,
  // CD shows at 3 and Empty from 4 on.
  EXPECT_EQ(states, (std::vector<BotsState>{BotsState::InUse, BotsState::InUse, BotsState::CD, BotsState::Empty,
                                            BotsState::Empty}));
  EXPECT_FLOAT_EQ(data->playerData->FinalCreateSpeed(), 2.5f);
}

TEST_F(GameLoopTest, FocusBeforeStartUpLogsAndSavesNothing) {
  engine->Focus(true);
  engine->Pause(true);
  engine->Pause(false);
  engine->Quit();
  EXPECT_EQ(Errors(), std::vector<std::string>{"初始化获得焦点，不用执行此方法"});
  EXPECT_EQ(store->TotalWrites(), 0);
}

TEST_F(GameLoopTest, LosingFocusOrResumingSavesNothing) {
  engine->Frame(0.5);
  const int writes = store->TotalWrites();
  engine->Focus(false);
  engine->Pause(false);
  EXPECT_EQ(store->TotalWrites(), writes);
  EXPECT_TRUE(Errors().empty());
}

struct LeaveCase {
  const char* name;
  void (*leave)(Engine&);
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeaveForegroundTest : public GameLoopTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveForegroundTest, SavesGoldPropsAndMissionProgress) {
  engine->Frame(0.5);
  data->playerData->AddGold(BigNumber(1500), false);
  data->AddMissionValue(MissionType::MegreTimes, 2);
  const int before = SaveSetWrites();
  // No frame runs between the earnings and this event, so the writes counted are the event's own
  // and not a tick's.
  GetParam().leave(*engine);
  EXPECT_EQ(SaveSetWrites() - before, 5);
  // The starting 10 plus the 1500 gained make 1510, while the mission counts the gain alone and
  // reads 1.5K.
  EXPECT_EQ(Prefs().GetString("goldCount", ""), "1.51K");
  EXPECT_EQ(Prefs().GetString("topSlotInfo", ""), "1,1,1|");
  EXPECT_EQ(Prefs().GetString("bottomSlotInfo", ""), "0,2,1|");
  EXPECT_EQ(Prefs().GetString("mvGoldCount", ""), "1.5K");
  EXPECT_EQ(Prefs().GetString("mvMegreTimes", ""), "2.00");
}

// Focus(true) belongs here because the save comes with gaining focus;
// LosingFocusOrResumingSavesNothing covers the other side, Focus(false).
INSTANTIATE_TEST_SUITE_P(Events, LeaveForegroundTest,
                         ::testing::Values(LeaveCase{"Pause", [](Engine& e) { e.Pause(true); }},
                                           LeaveCase{"Focus", [](Engine& e) { e.Focus(true); }},
                                           LeaveCase{"Quit", [](Engine& e) { e.Quit(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLoopTest, NoTickRunsWhilePausedAndNoneIsMadeUpAfterwards) {
  engine->Frame(0.5);
  engine->Pause(true);
  Play(30);
  engine->Pause(false);
  Play(3);
  // The start-up tick and three after resuming. Were the thirty paused seconds made up, the count
  // would be far above 4.
  EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "UpdateRedPoint"), 4);
}

}  // namespace
}  // namespace progress_test
