/*
 * Checks the life of a timed bot, from idle through its effect to its cooldown and back, over a
 * test store and a clock that the tests move by hand. The bot table is filled first, Launch then
 * builds the game data from table and store, and UseBots, TickCountdown or UseFinish drive the
 * bot. The tests read back its state, the stored texts and the combined effect values. A second
 * Launch stands for a restart: what reached the store carries over, and the clock decides how it
 * is settled.
 */
#include "ProgressFixture.h"

namespace progress_test {
namespace {

class BotsDataTest : public ProgressTest {
 protected:
  // The row reads id 7, effect 1, 60 s of use and 300 s of cooldown. The id becomes the suffix of
  // the stored keys, such as botsState7. Tests that need other bots replace the whole list before
  // Launch.
  BotsDataTest() { bots.dataList = {BotRow(7, BotsType::MoveSpeed, 1, 60, 300)}; }

  // The fallback text tells a missing key apart from an end time stored as "0".
  std::string Stored(const std::string& key) { return Prefs().GetString(key, "(absent)"); }
};

TEST_F(BotsDataTest, StartingStoresTheEndsOfEffectAndCooldownAndAppliesTheEffect) {
  DataManagerBeamora& data = Launch();
  BotsData& bot = data.botsDataList[0];
  ASSERT_TRUE(bot.UseBots());
  EXPECT_EQ(Prefs().GetInt("botsState7", 0), 1);
  EXPECT_EQ(Stored("botsiucd7"), std::to_string(startMs + 60'000));
  // The cooldown end is fixed at the start and includes the time of use: 60 s + 300 s = 360 s.
  EXPECT_EQ(Stored("botscd7"), std::to_string(startMs + 360'000));
  EXPECT_FLOAT_EQ(data.botsEffectValue.moveSpeed, 1);
  EXPECT_EQ(bot.useCDTime, 60);

  // Two refused starts and one finish follow; together they may make only three writes.
  const int writes = store->TotalWrites();
  AdvanceClock(5'000);
  EXPECT_FALSE(bot.UseBots());
  bot.UseFinish();
  EXPECT_EQ(bot.botsState, BotsState::CD);
  EXPECT_FALSE(bot.UseBots());
  // Finishing after 5 s of the 60 s leaves the cooldown end where it was, so ending early does not
  // bring the bot back sooner.
  EXPECT_EQ(bot.cdEndTime, startMs + 360'000);
  EXPECT_EQ(store->TotalWrites(), writes + 3);
}

struct SettleCase {
  const char* name;
  int64_t closedAfterMs;
  BotsState state;
  const char* inUseEnd;  // stored texts after the launch
  const char* cdEnd;
  // True when the second launch has to write; a bot that is still running loads without any write.
  bool rewritten;
  float moveSpeedEffect;
  friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

class BotSettleTest : public BotsDataTest, public ::testing::WithParamInterface<SettleCase> {};

// The stored ends lie 60 s and 360 s after the start. So 40 s away leaves the bot in use, 120 s
// puts it in cooldown with the use end set to "0", and 600 s is past both and resets both.
TEST_P(BotSettleTest, ALaunchSettlesTheTimeThatPassedWhileClosed) {
  const SettleCase& c = GetParam();
  Launch().botsDataList[0].UseBots();
  AdvanceClock(c.closedAfterMs);
  // Counted before the second launch, so a difference can come only from loading and settling.
  const int writes = store->TotalWrites();

  DataManagerBeamora& data = Launch();
  const BotsData& bot = data.botsDataList[0];
  EXPECT_EQ(bot.botsState, c.state);
  EXPECT_EQ(Stored("botsiucd7"), c.inUseEnd);
  EXPECT_EQ(Stored("botscd7"), c.cdEnd);
  EXPECT_EQ(store->TotalWrites() > writes, c.rewritten);
  EXPECT_FLOAT_EQ(data.botsEffectValue.moveSpeed, c.moveSpeedEffect);
  // Base speed 2 plus the effect, times 0.5: 1.5 while the bot runs and 1 once its effect is over.
  EXPECT_FLOAT_EQ(data.playerData->finalMoveSpeed, (2 + c.moveSpeedEffect) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedFor, BotSettleTest,
    ::testing::Values(SettleCase{"Seconds40", 40'000, BotsState::InUse, "1700000060000", "1700000360000", false, 1},
                      SettleCase{"Minutes2", 120'000, BotsState::CD, "0", "1700000360000", true, 0},
                      SettleCase{"Minutes10", 600'000, BotsState::Empty, "0", "0", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotsDataTest, ACooldownWithoutAStoredEndWaitsForTheFirstTick) {
  Prefs().SetInt("botsState7", 2);
  BotsData& bot = Launch().botsDataList[0];
  EXPECT_EQ(bot.botsState, BotsState::CD);
  // The single write is the test's own SetInt above, so the launch left the state alone.
  EXPECT_EQ(store->Writes("botsState7"), 1);
  EXPECT_TRUE(bot.TickCountdown());
  EXPECT_EQ(bot.botsState, BotsState::Empty);
  EXPECT_EQ(Stored("botscd7"), "0");
}

TEST_F(BotsDataTest, TheCountdownShowsEachSecondThenEndsEffectAndCooldown) {
  bots.dataList = {BotRow(3, BotsType::Prop_Add, 2, 3, 2)};
  DataManagerBeamora& data = Launch();
  BotsData& bot = data.botsDataList[0];
  bot.UseBots();
  std::vector<std::string> seen;
  for (int tick = 0; tick < 8; ++tick) {
    // Taken before the clock moves, so entry n shows second n. The ends are at 3 s and 5 s: at
    // second 4 the cooldown has 5 - 4 = 1 s left, not its full 2 s.
    seen.push_back(std::string(ToName(bot.botsState)) + " " +
                   std::to_string(bot.botsState == BotsState::CD ? bot.cdTime : bot.useCDTime));
    AdvanceClock(1'000);
    bot.TickCountdown();
  }
  // The effect ends one tick after the count showed 0; the cooldown then counts what is left of
  // its stored end.
  EXPECT_EQ(seen, (std::vector<std::string>{"InUse 3", "InUse 2", "InUse 1", "InUse 0", "CD 1", "CD 0", "Empty 0",
                                            "Empty 0"}));
  EXPECT_FLOAT_EQ(data.botsEffectValue.prop_Add, 0);
  EXPECT_EQ(Prefs().GetInt("botsState3", -1), 0);
}

// While bots of one type overlap the stronger value holds, whichever started first, and the
// effect lasts until the last of them ends.
TEST_F(BotsDataTest, OverlappingBotsOfOneTypeKeepTheStrongerValueUntilTheLastEnds) {
  struct Case {
    int first, second;  // indexes into the bots, in the order they start
    int endsFirst;
    float together, afterOneEnds;
  };
  int nextId = 1;  // fresh ids: the store is shared by the cases
  // Bot 0 has value 2 and bot 1 value 3. In the third case both together give 3, and ending bot 1
  // first drops the value to 2.
  for (const Case& c : {Case{0, 1, 0, 3, 3}, Case{1, 0, 0, 3, 3}, Case{0, 1, 1, 3, 2}, Case{1, 0, 1, 3, 2}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.first << " then " << c.second << ", end " << c.endsFirst);
    bots.dataList = {BotRow(nextId, BotsType::BaseInCome, 2, 60, 60), BotRow(nextId + 1, BotsType::BaseInCome, 3, 600, 60)};
    // A reused id would load the cooldown stored by the case before, and UseBots would refuse to
    // start.
    nextId += 2;
    DataManagerBeamora& data = Launch();
    data.botsDataList[c.first].UseBots();
    data.botsDataList[c.second].UseBots();
    EXPECT_FLOAT_EQ(data.botsEffectValue.baseInCome, c.together);
    data.botsDataList[c.endsFirst].UseFinish();
    EXPECT_FLOAT_EQ(data.botsEffectValue.baseInCome, c.afterOneEnds);
    EXPECT_EQ(data.playerData->FinalBaseInCome().ToText(), c.afterOneEnds == 3 ? "3.00" : "2.00");
    data.botsDataList[1 - c.endsFirst].UseFinish();
    EXPECT_FLOAT_EQ(data.botsEffectValue.baseInCome, 0);
    // With no bot running the effect is 0, yet income returns to 1.00: zero means no multiplier,
    // not a factor of zero.
    EXPECT_EQ(data.playerData->FinalBaseInCome().ToText(), "1.00");
  }
}

// A bot still running at launch counts alongside one started afterwards.
TEST_F(BotsDataTest, ABotRunningAtLaunchKeepsItsMoveSpeedWhenAnotherOfItsTypeEnds) {
  bots.dataList = {BotRow(1, BotsType::MoveSpeed, 4, 600, 60), BotRow(2, BotsType::MoveSpeed, 2, 60, 60)};
  Launch().botsDataList[0].UseBots();
  DataManagerBeamora& data = Launch();
  ASSERT_EQ(data.botsDataList[0].botsState, BotsState::InUse);
  // Copied by value, (2 + 4) * 0.5 = 3, before the weaker bot starts, so the last check compares
  // with the speed at launch.
  const float boosted = data.playerData->finalMoveSpeed;
  data.botsDataList[1].UseBots();
  data.botsDataList[1].UseFinish();
  EXPECT_FLOAT_EQ(data.botsEffectValue.moveSpeed, 4);
  EXPECT_FLOAT_EQ(data.playerData->finalMoveSpeed, boosted);
}

}  // namespace
}  // namespace progress_test
