/*
 * Plays the upgrade panel through its real buttons and checks the texts, price colours, purchases,
 * tips and sounds of its four rows. A test starts the game first, since the player, board and
 * panel are used from then on, then usually quiets the board, sets the gold and opens the panel.
 * Purchases go through the row's button and are judged by the player's level counters and gold.
 * Reading tips or sounds also empties them, so each check sees only what happened since the last
 * read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/core/PlayerData.h"
#include "uikit/MessageTipUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"
#include "ui/panels/BMUpgradeItem.h"
#include "ui/panels/BMUpgradePanel.h"

namespace game_ui_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class UpgradePanelTest : public GameUITest {
 protected:
  BMUpgradePanel& Panel() const { return *panels->upgradePanel; }
  /// Opens the panel from the main screen's button.
  void Open() {
    // A failed ASSERT ends only this helper; the test goes on. The sounds of opening are dropped
    // at the end so that later checks see just those of the purchases.
    ASSERT_TRUE(Press("upgradeBtn"));
    ASSERT_TRUE(Panel().IsShow());
    TakeSounds();
  }
  /// Clicks a row's buy button by its path, as the driver does.
  bool Buy(const std::string& row) { return Press(row + "/upgradeBtn"); }
};

TEST_F(UpgradePanelTest, OpeningShowsEachRowsStepItsValuesAndItsPrice) {
  StartGame();
  QuietBoard();
  Open();
  // Level 1 of the shipped table: income 2 (+1), speed 4 (+1), interval 3 - 0.2 s (-0.1 s).
  const struct {
    BMUpgradeItem* item;
    const char* name;
    // The green value is the current one and the red value the next. Speed is shown as a
    // percentage, so 4 reads +400% and 5 reads +500%; the interval 3 - 0.2 reads 2.8s, and one
    // step of 0.1 less gives 2.7s.
    const char* desc;
    const BigNumber& price;
  } rows[] = {
      {Panel().item_baseIncome, "光 - 基础价值 <color=#29CB4D>+1</color>",
       "<color=#29CB4D>2.00</color> > <color=#CC292D>3.00</color>", player->incomeUpCost},
      {Panel().item_moveSpeed, "光 - 速度 <color=#29CB4D>+100%</color>",
       "<color=#29CB4D>+400%</color> > <color=#CC292D>+500%</color>", player->moveSpeedUpCost},
      {Panel().item_createSpeed, "光 - 发射间隔 <color=#29CB4D>-0.1s</color>",
       "<color=#29CB4D>2.8s</color> > <color=#CC292D>2.7s</color>", player->createSpeedUpCost},
      {Panel().item_newLight, "光源数量 <color=#29CB4D>+1</color>",
       "<color=#29CB4D>1</color> > <color=#CC292D>2</color>", player->newLightCost},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.item->nameText->text, row.name);
    EXPECT_EQ(row.item->descText->text, row.desc);
    EXPECT_EQ(row.item->costCountText->text, row.price.ToText()) << row.name;
    EXPECT_EQ(row.item->costCountText->color, BMPanel::kTooDear) << row.name;  // 10 gold buys none
    EXPECT_FALSE(row.item->isMaxLevel) << row.name;
  }
}

TEST_F(UpgradePanelTest, EachCappedUpgradeIsBoughtUpToItsMaximumThenRefused) {
  StartGame();
  QuietBoard();
  const LevelDBData& level = *player->curLevelDBData;
  const struct {
    const char* row;
    BMUpgradeItem* item;
    // A reference to the player's own counter, so each read in the loop sees the level after the
    // latest purchase.
    const int& counter;
    int maximum;
    const char* maxName;
    const char* maxDesc;  // empty: the value is checked on its own below
  } cases[] = {
      {"item_moveSpeed", Panel().item_moveSpeed, player->level_moveSpeed, level.movespeedmaxlevel,
       "光 - 速度 <color=#29CB4D>满级</color>", "<color=#29CB4D>+1800%</color> "},
      {"item_createSpeed", Panel().item_createSpeed, player->level_createSpeed, level.createspeedmaxlevel,
       "光 - 发射间隔 <color=#29CB4D>满级</color>", ""},
      {"item_newLight", Panel().item_newLight, player->level_lightCount, level.newlightsourcemaxlevel,
       "光源数量 <color=#29CB4D> 满级 </color>", "<color=#29CB4D>5</color> "},
  };
  // Far more than all the upgrades cost together, so a refusal below can only come from the
  // maximum.
  SetGold(1e30);
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    BMUpgradeItem& item = *c.item;
    // Levels start at 1, so a maximum of 5 takes four purchases, steps 1 to 4. The checks at the
    // top of the loop therefore see only levels below the maximum.
    for (int step = 1; step < c.maximum; ++step) {
      EXPECT_THAT(item.nameText->text, Not(HasSubstr("满级")));
      EXPECT_FALSE(item.upgradeBtn->targetGraphic->grey);
      EXPECT_EQ(item.upgradeBtnText->text, "升级");
      EXPECT_TRUE(item.costIcon->activeSelf());
      // Both are copied before the press because the purchase changes the gold and moves the row
      // on to its next price.
      const BigNumber gold = player->goldCount;
      const BigNumber price = item.cost;
      ASSERT_TRUE(Buy(c.row));
      EXPECT_EQ(c.counter, step + 1);
      EXPECT_EQ(player->goldCount, gold - price);
      EXPECT_THAT(TakeSounds(), ElementsAre("Upgrade"));
    }
    EXPECT_TRUE(item.isMaxLevel);
    EXPECT_EQ(item.nameText->text, c.maxName);
    // Tests the first character, so an empty string skips the comparison for the interval row.
    if (*c.maxDesc) {
      EXPECT_EQ(item.descText->text, c.maxDesc);
    }
    EXPECT_EQ(item.costCountText->text, "满级");
    EXPECT_EQ(item.costCountText->color, BMPanel::kTooDear);
    // A maxed row shows its button disabled and reading "满级", and no coin beside the price's "满级".
    EXPECT_TRUE(item.upgradeBtn->targetGraphic->grey);
    EXPECT_EQ(item.upgradeBtnText->text, "满级");
    EXPECT_TRUE(item.upgradeBtn->gameObject().GetComponentInChildren<Text>()->grey);
    EXPECT_FALSE(item.costIcon->activeSelf());
    // None of the successful purchases may have raised a tip. This also leaves the list empty for
    // the refusal below.
    EXPECT_THAT(TakeTips(), IsEmpty());

    const BigNumber gold = player->goldCount;
    // One press past the maximum: the row must answer with a tip and the error sound while gold
    // and level stay put.
    ASSERT_TRUE(Buy(c.row));
    Play(UIManager::kFlyTipInterval);  // the previous row's tip may still hold the queue
    EXPECT_THAT(TakeTips(), ElementsAre("满级"));
    EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
    EXPECT_EQ(player->goldCount, gold);
    EXPECT_EQ(c.counter, c.maximum);
  }
  // 20 steps of 0.1 s off 2.8 s, added up in floats.
  EXPECT_EQ(Panel().item_createSpeed->descText->text, "<color=#29CB4D>0.8s</color>");
  // The quiet board started without its first light source; every one bought was placed.
  EXPECT_EQ(gamePlay->sourceList.size(), static_cast<size_t>(level.newlightsourcemaxlevel - 1));
}

TEST_F(UpgradePanelTest, BaseIncomeHasNoMaximum) {
  StartGame();
  QuietBoard();
  SetGold(1e300);
  Open();
  // Forty purchases take the level from 1 to 41. The huge sum of gold keeps the price from
  // stopping the run early.
  for (int step = 1; step <= 40; ++step) ASSERT_TRUE(Buy("item_baseIncome"));
  EXPECT_EQ(player->level_income, 41);
  EXPECT_FALSE(Panel().item_baseIncome->isMaxLevel);
  EXPECT_THAT(Panel().item_baseIncome->nameText->text, Not(HasSubstr("满级")));
  // Compared with the player's own figures instead of fixed numbers, so the check is that the row
  // shows the current and next income, whatever they have grown to.
  EXPECT_EQ(Panel().item_baseIncome->descText->text, "<color=#29CB4D>" + player->FinalBaseInCome().ToText() +
                                                         "</color> > <color=#CC292D>" +
                                                         player->FinalNextBaseIncome().ToText() + "</color>");
}

TEST_F(UpgradePanelTest, BuyingWithoutTheGoldIsRefusedAndChangesNothing) {
  StartGame();
  QuietBoard();
  Open();
  // The starting 10 gold falls short of this row's price of 30, so no SetGold is needed.
  const BigNumber gold = player->goldCount;
  ASSERT_TRUE(Buy("item_baseIncome"));
  EXPECT_THAT(TakeTips(), ElementsAre("金币数量不足"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_EQ(player->goldCount, gold);
  EXPECT_EQ(player->level_income, 1);
}

// The refusal's tip rises clear of the row whose button was pressed, its title included.
TEST_F(UpgradePanelTest, ARefusalTipKeepsClearOfThePressedRow) {
  StartGame();
  QuietBoard();
  Open();
  Play(0.4);  // the panel has grown to its size
  auto screenRect = [](GameObject& object) { return RectTransform::Of(object).WorldRect(); };
  for (BMUpgradeItem* row : {Panel().item_baseIncome, Panel().item_moveSpeed, Panel().item_createSpeed,
                             Panel().item_newLight}) {
    // The row object's name doubles as the path Buy presses, so renaming a row object breaks this
    // test.
    const std::string name = row->gameObject().name();
    SCOPED_TRACE(name);
    ASSERT_TRUE(Buy(name));
    ASSERT_THAT(TakeTips(), ElementsAre("金币数量不足"));
    // Checked frame by frame because a tip drifts while it is shown, so one that starts clear
    // could still slide onto the row.
    for (double t = 0; t < 2.1; t += kFrame) {
      // Layout has to be brought up to date first, or the rectangles could be those of an earlier
      // frame.
      Canvas::ForceUpdateCanvases();
      const Rect rowRect = screenRect(row->gameObject());
      for (Transform* child : UIManager::Instance().rootCanvas->transform().children()) {
        auto* tip = child->gameObject().GetComponent<MessageTipUI>();
        // The root canvas has other children too, and a hidden tip view may keep an old position,
        // so only tips on screen count.
        if (!tip || !tip->IsShow()) continue;
        ASSERT_FALSE(Overlaps(screenRect(tip->gameObject()), rowRect)) << "at " << t << " s";
      }
      Play(kFrame);
    }
  }
}

TEST_F(UpgradePanelTest, GoldEqualToThePriceIsWhiteBuysAndEveryRowRefreshes) {
  StartGame();
  QuietBoard();
  // Exactly the price, 200, so this pins the boundary: equal gold is enough, and the purchase
  // leaves 0.
  SetGold(player->newLightCost.AsDouble());
  Open();
  BMUpgradeItem& light = *Panel().item_newLight;
  EXPECT_EQ(light.costCountText->color, BMPanel::kAffordable);
  EXPECT_EQ(Panel().item_baseIncome->costCountText->color, BMPanel::kAffordable);  // 30 of 200

  ASSERT_TRUE(Buy("item_newLight"));
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(player->level_lightCount, 2);
  EXPECT_EQ(gamePlay->sourceList.size(), 1u);  // placed on the quiet board
  // After the purchase the player's cost is that of the next light source, and the row must
  // already show it.
  EXPECT_EQ(light.costCountText->text, player->newLightCost.ToText());
  // The purchase spent the gold, so the other rows turned red with it.
  for (BMUpgradeItem* row : {Panel().item_baseIncome, Panel().item_moveSpeed, Panel().item_createSpeed, &light}) {
    EXPECT_EQ(row->costCountText->color, BMPanel::kTooDear);
  }
}

TEST_F(UpgradePanelTest, PriceColoursFollowTheGoldWhileThePanelIsOpen) {
  StartGame();
  QuietBoard();
  SetGold(0);
  Open();
  BMUpgradeItem& income = *Panel().item_baseIncome;
  ASSERT_EQ(income.costCountText->color, BMPanel::kTooDear);

  // Gold changes here without any purchase, so the open panel has to pick it up by itself within
  // 0.1 s.
  SetGold(income.cost.AsDouble());
  Play(0.1);
  EXPECT_EQ(income.costCountText->color, BMPanel::kAffordable);
  EXPECT_EQ(Panel().item_newLight->costCountText->color, BMPanel::kTooDear);  // 200 of 30

  SetGold(0);
  Play(0.1);
  EXPECT_EQ(income.costCountText->color, BMPanel::kTooDear);
}

TEST_F(UpgradePanelTest, ALevelWithOneLightSourceShowsTheMaximumAtOnce) {
  // Changed before StartGame so that the game starts with the altered table.
  tables.levelDB.dataList.front().newlightsourcemaxlevel = 1;
  StartGame();
  SetGold(1e30);
  Open();
  BMUpgradeItem& light = *Panel().item_newLight;
  EXPECT_EQ(light.nameText->text, "光源数量 <color=#29CB4D> 满级 </color>");
  EXPECT_EQ(light.descText->text, "<color=#29CB4D>1</color> ");
  EXPECT_EQ(light.costCountText->text, "满级");
  ASSERT_TRUE(Buy("item_newLight"));
  EXPECT_THAT(TakeTips(), ElementsAre("满级"));
  // The board isn't quieted here, so the level's first light source is still there. It must stay
  // the only one after the refused press.
  EXPECT_EQ(gamePlay->sourceList.size(), 1u);
}

TEST_F(UpgradePanelTest, ARowBuysInTheFrameThePanelFirstOpens) {
  StartGame();
  SetGold(1e6);
  // Both clicks are made with no Play between them, so the row has to be ready to sell as soon as
  // the panel is shown.
  ASSERT_TRUE(Click("upgradeBtn"));
  ASSERT_TRUE(Click("item_baseIncome/upgradeBtn"));
  EXPECT_EQ(player->level_income, 2);
}

TEST_F(UpgradePanelTest, BothCloseButtonsClickAndHideThePanel) {
  StartGame();
  // The second round opens the panel again after the first has closed it, so reopening is covered
  // too.
  for (const char* close : {"BMUpgradePanel/MainRoot/BgClose", "BMUpgradePanel/MainRoot/AniRoot/CloseBtn"}) {
    Open();
    Play(0.4);
    ASSERT_TRUE(Press(close)) << close;
    EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
    // Closing is given 0.4 s before the panel is expected to count as hidden.
    Play(0.4);
    EXPECT_FALSE(Panel().IsShow()) << close;
  }
}

}  // namespace
}  // namespace game_ui_test
