/*
 * Plays the main screen in the full game scene and compares the gold, the price, the tray, the
 * texts, the sounds and the tips after each press. The fixture's TakeSounds and TakeTips empty
 * what they return, so each check covers only what happened since the last one. Other tests cover
 * the start-up cover, the new layout after a turn of the screen and the panel buttons. For the
 * purchase path, a watching object replaces the scene's hooks and records the calls that pass
 * through it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "scenes/GameScene.h"
#include "scenes/OrientationWatch.h"
#include "scenes/StartCover.h"
#include "ui/main/GameUIFixture.h"
#include "uikit/BasePanelV2.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"

namespace game_ui_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tray's capacity as the tests expect it: 18 purchases succeed and the 19th is refused.
constexpr int kTraySlots = 18;

class MainScreenTest : public GameUITest {
 protected:
  BMMainPanel& Main() const { return *panels->bmMainPanel; }
  size_t TrayProps() const { return gamePlay->bottomPropList.size(); }
  // Gives -1 when the list has no mission of the type, so a missing mission cannot pass for one
  // whose count is still 0.
  double MissionValue(MissionType type) const {
    for (const MissionData& mission : data->missionDataList) {
      if (mission.missionType == type) return mission.curValue.AsDouble();
    }
    return -1;
  }
  // Buys through the real button, with enough gold that the rising price does not stop it. A
  // failed assertion leaves only this helper, not the test that called it. The sounds and tips of
  // the purchases are dropped at the end, so the caller sees only its own next press.
  void FillTray() {
    SetGold(1e12);
    for (int i = 0; i < kTraySlots; ++i) ASSERT_TRUE(Press("newPropBtn"));
    ASSERT_EQ(TrayProps(), static_cast<size_t>(kTraySlots));
    TakeSounds();
    TakeTips();
  }
};

// The frame in which the game scene is built is drawn before its start-up has run (empty
// texts, the board not laid out): a cover hides it, then fades once the game has started.
TEST_F(MainScreenTest, TheSceneIsCoveredUntilItsStartUpHasRun) {
  // StartGame would already run the first frame, so the scene is built directly here. The
  // fixture's panels pointer therefore stays null, and the test asks for the instance instead.
  BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  GameObject* cover = engine.FindByPathSuffix("UIRootCanvas/StartCover");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->activeInHierarchy());
  EXPECT_EQ(cover->GetComponent<Image>()->color.a, 1);
  EXPECT_EQ(RectTransform::Of(*cover).transform().parent()->children().back(), &cover->transform())
      << "in front of every panel";
  // The two frames beyond the fade leave room for the start-up frame.
  Play(StartCover::kFadeSeconds + 2 * kFrame);
  EXPECT_FALSE(cover->activeInHierarchy());
  EXPECT_FALSE(BMUIManager::Instance().bmMainPanel->goldCount->text.empty());
}

// A phone turned sideways: once the new shape has held for a moment, the game is laid out for
// it again, on the same progress.
TEST_F(MainScreenTest, TurningTheScreenLaysTheGameOutAgainForItsNewShape) {
  // Set before the scene is built, so that the first layout is already the portrait one.
  engine.Subsystem<Screen>().SetSize(540, 960);
  StartGame();
  // Without this, income could change the gold that must still read 1.23K after the turn.
  QuietBoard();
  SetGold(1234);
  Play(1);
  // Where the gold's plate is anchored: the top middle on a tall screen, the top left on a wide.
  const auto goldAnchor = [](const BMMainPanel& main) {
    return RectTransform::Of(main.goldCount->transform().parent()->gameObject()).anchorMin();
  };
  EXPECT_EQ(goldAnchor(*panels->bmMainPanel), (Vector2{0.5f, 1}));

  engine.Subsystem<Screen>().SetSize(960, 540);
  // After half the settling time the same manager must still be there; the longer wait that
  // follows takes it past the limit.
  Play(OrientationWatch::kSettleSeconds / 2);
  EXPECT_EQ(&BMUIManager::Instance(), panels) << "a passing shape changes nothing";
  Play(OrientationWatch::kSettleSeconds + 0.5);
  BMUIManager& wide = BMUIManager::Instance();
  // The new layout comes with a new manager object, so pointers to the old panels must not be used
  // from here on.
  ASSERT_NE(&wide, panels);
  EXPECT_EQ(goldAnchor(*wide.bmMainPanel), (Vector2{0, 1})) << "the controls stand in the columns beside the board";
  EXPECT_EQ(wide.bmMainPanel->goldCount->text, "1.23K");
  panels = &wide;  // for the fixture's checks at the end
}

TEST_F(MainScreenTest, AFreshGameShowsTheGoldTheLevelAndAnAffordablePrice) {
  StartGame();
  EXPECT_TRUE(Main().IsShow());
  EXPECT_EQ(Main().goldCount->text, "10.00");
  EXPECT_EQ(Main().levelText->text, "关卡:1");
  EXPECT_EQ(Main().newPropCostText->text, player->newPropCost.ToText());
  EXPECT_EQ(Main().newPropCostText->color, BMPanel::kAffordable);
}

TEST_F(MainScreenTest, BuyingFillsTheTrayAtARisingPriceThenRefusesWithTheFullTip) {
  StartGame();
  SetGold(1e12);
  for (int i = 0; i < kTraySlots; ++i) {
    // Copies taken before the press, because the purchase changes both values in the player data.
    const BigNumber gold = player->goldCount;
    const BigNumber price = player->newPropCost;
    ASSERT_TRUE(Press("newPropBtn"));
    EXPECT_EQ(TrayProps(), static_cast<size_t>(i + 1));
    EXPECT_EQ(player->goldCount, gold - price);
    // The payment uses the old price; the factor of the current level is applied for the next
    // purchase.
    EXPECT_EQ(player->newPropCost, price * player->curLevelDBData->newpropcosstmulti);
    EXPECT_EQ(Main().newPropCostText->text, player->newPropCost.ToText());
    EXPECT_THAT(TakeSounds(), ElementsAre("NewProp"));
  }
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), kTraySlots);
  // This level runs one ahead of the purchases: 19 after 18 of them, while the mission counts 18.
  EXPECT_EQ(player->level_newProp, kTraySlots + 1);
  EXPECT_THAT(TakeTips(), IsEmpty());

  const BigNumber gold = player->goldCount;
  const BigNumber price = player->newPropCost;
  // The button still takes the click when the tray is full; the refusal shows only in the tip, the
  // sound and the unchanged values.
  ASSERT_TRUE(Press("newPropBtn"));
  EXPECT_THAT(TakeTips(), ElementsAre("道具已经满了"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_EQ(player->goldCount, gold);
  EXPECT_EQ(player->newPropCost, price);
  EXPECT_EQ(TrayProps(), static_cast<size_t>(kTraySlots));
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), kTraySlots);
}

TEST_F(MainScreenTest, GoldExactlyThePriceBuysAndLeavesZeroWithTheRaisedPriceInRed) {
  StartGame();
  // The boundary case: gold equal to the price is enough, and after paying, the zero left is below
  // the raised price, so its colour changes.
  SetGold(player->newPropCost.AsDouble());
  EXPECT_EQ(Main().newPropCostText->color, BMPanel::kAffordable);
  ASSERT_TRUE(Press("newPropBtn"));
  EXPECT_EQ(TrayProps(), 1u);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Main().goldCount->text, BigNumber::Zero.ToText());
  EXPECT_EQ(Main().newPropCostText->text, player->newPropCost.ToText());
  EXPECT_EQ(Main().newPropCostText->color, BMPanel::kTooDear);
}

// Linked in place of the scene's hooks, passes every call on, noting the price the main screen
// holds each time it is told to show the gold, and every time the core asks the board for its rows.
struct PurchaseWatch : UIViewHooks, BoardHooks {
  const PlayerData* player = nullptr;
  std::vector<std::string> pricesShown;
  int rowRequests = 0;

  // The price is noted before the call is passed on, so the record holds what the screen is about
  // to read. The player must be set by then, since it is used without a check.
  void UpdateGoldCount() override {
    pricesShown.push_back(player->newPropCost.ToText());
    UIViewHooks::UpdateGoldCount();
  }
  std::optional<std::string> GetTopSlotSaveStr() override {
    ++rowRequests;
    return BoardHooks::GetTopSlotSaveStr();
  }
  std::optional<std::string> GetBottomSlotSaveStr() override {
    ++rowRequests;
    return BoardHooks::GetBottomSlotSaveStr();
  }
};

class PurchasePathTest : public MainScreenTest {
 protected:
  // Needs StartGame first, as it uses the data and player pointers. The player is set before the
  // hooks are linked because a call may read it from then on. One object serves as both kinds of
  // hooks.
  void Watch() {
    watch.player = player;
    data->SetViewHooks(&watch);
    data->SetPlayFieldHooks(&watch);
  }
  // The watch belongs to this class and is destroyed before the engine in the base fixture, so the
  // scene's own hooks are put back while it still exists. The data pointer is null if the game was
  // never started.
  void TearDown() override {
    if (data) {
      data->SetViewHooks(&viewHooks);
      data->SetPlayFieldHooks(&boardHooks);
    }
    MainScreenTest::TearDown();
  }
  PurchaseWatch watch;
};

// One step, one path: the board's purchase pays and raises the price before the main screen is
// told once, and stores the rows it holds without being asked for them through the core.
TEST_F(PurchasePathTest, APurchaseShowsGoldAndRaisedPriceOnceAndStoresTheRowsTheBoardHolds) {
  StartGame();
  SetGold(1e6);
  // Linked after the start, so the refreshes of the start-up are not recorded.
  Watch();
  // Click runs no frame, unlike Press, so everything checked below happened within the click
  // itself.
  ASSERT_TRUE(Click("newPropBtn"));
  // Exactly one entry, equal to the price after the purchase: a call made before the raise would
  // have noted the old price.
  EXPECT_THAT(watch.pricesShown, ElementsAre(player->newPropCost.ToText()));
  EXPECT_EQ(Main().newPropCostText->text, player->newPropCost.ToText());
  EXPECT_EQ(watch.rowRequests, 0);
  // Asks the board directly, not through the watch, and compares its row with the stored one.
  EXPECT_EQ(engine.Prefs().GetString("bottomSlotInfo", ""), gamePlay->GetBottomSlotSaveStr());
  EXPECT_EQ(TrayProps(), 1u);
}

TEST_F(MainScreenTest, BuyingWithoutTheGoldChangesNothing) {
  StartGame();
  // Half a coin short of the price.
  SetGold(player->newPropCost.AsDouble() - 0.5);
  EXPECT_EQ(Main().newPropCostText->color, BMPanel::kTooDear);
  const BigNumber price = player->newPropCost;
  ASSERT_TRUE(Press("newPropBtn"));
  EXPECT_THAT(TakeTips(), ElementsAre("金币数量不足"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_EQ(TrayProps(), 0u);
  EXPECT_EQ(player->newPropCost, price);
  EXPECT_EQ(MissionValue(MissionType::NewPropCount), 0);
}

TEST_F(MainScreenTest, AFullTrayIsToldBeforeTheMissingGold) {
  StartGame();
  FillTray();
  // Both reasons to refuse now hold, and the single tip shows that the full tray is checked first.
  SetGold(0);
  ASSERT_TRUE(Press("newPropBtn"));
  EXPECT_THAT(TakeTips(), ElementsAre("道具已经满了"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
}

TEST_F(MainScreenTest, EachPanelButtonClicksAndOpensItsPanel) {
  StartGame();
  struct Case {
    const char* button;
    BasePanelV2* panel;
  };
  // Filled after StartGame, since the panel pointers are read here and then kept for the whole
  // loop.
  const Case cases[] = {
      {"setBtn", panels->settingPanel},     {"upgradeBtn", panels->upgradePanel},
      {"missionBtn", panels->missionPanel}, {"handBookBtn", panels->handBookPanel},
      {"botsBtn", panels->botsPanel},       {"levelBtn", panels->levelPanel},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.panel, nullptr) << c.button;
    ASSERT_FALSE(c.panel->IsShow()) << c.button;
    ASSERT_TRUE(Press(c.button)) << c.button;
    EXPECT_TRUE(c.panel->IsShow()) << c.button;
    EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick")) << c.button;
    c.panel->Hide();
    // Gives the closing time to end before the state is checked and the next button is pressed.
    Play(0.5);
    EXPECT_FALSE(c.panel->IsShow()) << c.button;
  }
}

TEST_F(MainScreenTest, GoldAndLevelTextsFollowTheirOwners) {
  StartGame();
  player->AddGold(BigNumber(1500), false);
  // A fresh game holds 10 gold, so 10 + 1500 = 1510.
  EXPECT_EQ(Main().goldCount->text, BigNumber(1510).ToText());
  player->curLevelId = 7;
  data->View().UpdateLevel();
  EXPECT_EQ(Main().levelText->text, "关卡:7");
}

}  // namespace
}  // namespace game_ui_test
