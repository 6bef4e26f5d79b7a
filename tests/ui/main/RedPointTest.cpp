/*
 * Checks when the main screen's alert dots switch on and off. The dots are worked out on the game
 * loop's one-second tick, so a test changes the state, plays one second and then reads them. Tests
 * that depend on an exact amount of gold quiet the board first, because income during that second
 * would shift it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "ui/main/BMRedPointCtrl.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"

namespace game_ui_test {
namespace {

// The dots are read through activeSelf, the object's own switch, whatever the state of its
// parents.
class RedPointTest : public GameUITest {
 protected:
  BMRedPointCtrl& Dots() const { return *panels->redPointCtrl; }
  bool MissionDot() const { return Dots().missionPoint->activeSelf(); }
  bool LevelDot() const { return Dots().levelPoint->activeSelf(); }
  bool BotsDot() const { return Dots().botsPoint->activeSelf(); }
  bool LightDot() const { return Dots().newLightSourcePoint->activeSelf(); }
  /// Up to the next tick of the game loop (one second).
  void Tick() { Play(1); }
};

TEST_F(RedPointTest, AFreshGameAlertsOnlyToTheReadyBots) {
  StartGame();
  Tick();
  EXPECT_FALSE(MissionDot());
  EXPECT_FALSE(LevelDot());
  EXPECT_TRUE(BotsDot());
  EXPECT_FALSE(LightDot());
}

TEST_F(RedPointTest, TheLevelDotWantsMoreGoldThanTheNextLevelsPriceAndFollowsAtTheTick) {
  StartGame();
  QuietBoard();
  const double price = player->nextLevelUnLockCost.AsDouble();
  ASSERT_GT(price, 0);
  const struct {
    double gold;
    // The comparison is strict: gold equal to the price keeps the dot off and one more turns it
    // on. The last case returns to the price to prove that the dot also goes off again.
    bool on;
  } cases[] = {{price - 1, false}, {price, false}, {price + 1, true}, {price, false}};
  for (const auto& c : cases) {
    // Remembers the dot so the next check can show that SetGold alone does not move it.
    const bool before = LevelDot();
    SetGold(c.gold);
    EXPECT_EQ(LevelDot(), before) << "a dot changes only on the tick";
    Tick();
    EXPECT_EQ(LevelDot(), c.on) << c.gold;
  }
}

TEST_F(RedPointTest, TheNewLightDotWantsTheGoldAndALightSourceLeftToBuy) {
  StartGame();
  QuietBoard();
  const double price = player->newLightCost.AsDouble();
  // Unlike the level dot, this one accepts gold exactly equal to the price.
  SetGold(price);
  Tick();
  EXPECT_TRUE(LightDot());
  SetGold(price - 1);
  Tick();
  EXPECT_FALSE(LightDot());

  // At the maximum there is nothing left to buy, so even 1e30 gold must not light the dot.
  player->level_lightCount = player->curLevelDBData->newlightsourcemaxlevel;
  SetGold(1e30);
  Tick();
  EXPECT_FALSE(LightDot());
}

TEST_F(RedPointTest, TheMissionDotShowsAClaimableReward) {
  StartGame();
  MissionData& mission = data->missionDataList.front();
  mission.curValue = mission.targetValue;
  // The value was assigned directly, so the state has to be derived from it before the reward can
  // be claimed.
  mission.UpdateMissionState();
  ASSERT_EQ(mission.missionState, MissionState::Reward);
  Tick();
  EXPECT_TRUE(MissionDot());

  // Claiming moves the mission out of the Reward state, and the dot follows at the next tick.
  mission.GetReward();
  ASSERT_NE(mission.missionState, MissionState::Reward);
  Tick();
  EXPECT_FALSE(MissionDot());
}

TEST_F(RedPointTest, TheBotsDotGoesOffWhileNoBotIsReady) {
  StartGame();
  // All bots are started, since one that is still ready would keep the dot on.
  for (BotsData& bot : data->botsDataList) ASSERT_TRUE(bot.UseBots()) << bot.id;
  Tick();
  EXPECT_FALSE(BotsDot());
}

TEST_F(RedPointTest, TheLastLevelHasNoLevelToAlertTo) {
  // Level ids count from 1, so the size of the table is the id of the last level. It is stored
  // before StartGame, which loads it.
  engine.Prefs().SetInt(std::string(UConst::Key_LevelId), static_cast<int>(tables.levelDB.dataList.size()));
  StartGame();
  SetGold(1e30);
  Tick();
  EXPECT_FALSE(LevelDot());
}

}  // namespace
}  // namespace game_ui_test
