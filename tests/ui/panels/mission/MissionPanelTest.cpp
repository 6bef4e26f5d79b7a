/*
 * Drives the mission panel through its real buttons and checks rows, texts, sounds, tips and gold
 * against the mission data. Each test calls Launch itself, which leaves room to replace the tables
 * first, then changes the missions and opens the panel. Rows and missions are matched by index, so
 * the tests depend on both lists having the same order. A row takes up changed data when the panel
 * opens, when its claim is paid or when UpdateItem is called, which is why some tests call that by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/MissionData.h"
#include "game/core/PlayerData.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMMissionPanelBuilder.h"
#include "ui/panels/BMMissionPanelItem.h"

namespace {

using panel_test::GamePanelTest;
constexpr auto Stage = game_test::StageRow;

class MissionPanelTest : public GamePanelTest {
 protected:
  // Built after the base constructor has made `ui`, and before the test calls Launch.
  BMMissionPanel& panel = BuildMissionPanel(ui->panelLayer);

  // Opens the panel and lets its rows start, so their buttons are wired.
  void Open() {
    panel.Show();
    // Eight frames, which outlast the panel's animation of 0.3 s.
    Run(0.4);
  }
  BMMissionPanelItem& Row(size_t i) { return *panel.itemList.at(i); }
  MissionData& Mission(size_t i) { return data->missionDataList.at(i); }
};

TEST_F(MissionPanelTest, FirstOpeningMakesOneRowPerMissionInListOrderAndLaterOpeningsReuseThem) {
  Launch();
  Run(0.1);
  EXPECT_TRUE(panel.itemList.empty());  // nothing is made before the panel opens
  Open();
  ASSERT_EQ(panel.itemList.size(), data->missionDataList.size());
  ASSERT_EQ(panel.itemList.size(), 7u);
  const std::vector<std::string> names{"item_NewPropCount",     "item_MegreTimes",        "item_LaunchLightCount",
                                       "item_GoldCount",        "item_ScatteLightTimes", "item_ReflectLightTimes",
                                       "item_Level"};
  // Starts far above where a row can be, so the first comparison passes and each later row is held
  // to the one before it.
  float previousY = 1e9f;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(Row(i).Mission(), &Mission(i));
    EXPECT_EQ(Row(i).gameObject().name(), names[i]);
    const float y = Row(i).transform().localPosition().y;
    EXPECT_LT(y, previousY) << "rows run top down";
    previousY = y;
  }
  // A copy of the pointers. Comparing it later shows that the very same row objects are in use,
  // not merely rows with equal content.
  const std::vector<BMMissionPanelItem*> first = panel.itemList;

  // Progress made while the panel is closed shows at the next opening, on the same rows.
  data->AddMissionValue(MissionType::NewPropCount, 4);
  // Hidden and given time to finish closing, so that the next Open is a real second opening.
  panel.Hide();
  Run(0.4);
  Open();
  EXPECT_EQ(panel.itemList, first);
  EXPECT_EQ(Row(0).progressText->text, "制作10次新道具 (4/10)");
}

TEST_F(MissionPanelTest, ARowInProgressShowsItsStageDescriptionBarAndTheShadedClaimButton) {
  Launch();
  data->AddMissionValue(MissionType::NewPropCount, 3);
  Open();
  BMMissionPanelItem& row = Row(0);
  EXPECT_EQ(row.missionNameText->text, "道具 Lv1");
  EXPECT_EQ(row.progressText->text, "制作10次新道具 (3/10)");
  EXPECT_EQ(row.rewardCountText->text, "1K");
  // Progress 3 of target 10 fills 0.3 of the bar.
  EXPECT_FLOAT_EQ(row.progressSlider->value(), 0.3f);
  EXPECT_TRUE(row.maskObj->activeSelf());
  EXPECT_TRUE(row.rewardRoot->activeSelf());
  EXPECT_FALSE(row.clearRoot->activeSelf());
  EXPECT_EQ(row.iconBg->color, ParseHtmlColor("#C30000").value());
  EXPECT_EQ(row.prograssBar->color, ParseHtmlColor("#C30000").value());
  EXPECT_EQ(row.missionIcon->sprite, BeamoraTool::Instance().missionIcon_NewPropCount);
}

TEST_F(MissionPanelTest, EachTypeHasItsNameAndDescriptionWithNumbersInTextFormAndNoZeroDecimals) {
  struct Case {
    MissionType type;
    std::string name;
    std::string description;
  };
  // Stage 3, target 1 500 ("1.5K") and progress 20 ("20.00").
  const std::vector<Case> cases{
      {MissionType::NewPropCount, "道具 Lv3", "制作1.5K次新道具 (20/1.5K)"},
      {MissionType::MegreTimes, "合并 Lv3", "合并1.5K次道具 (20/1.5K)"},
      {MissionType::LaunchLightCount, "光线 Lv3", "发射1.5K次光线 (20/1.5K)"},
      {MissionType::GoldCount, "金币 Lv3", "收获1.5K金币 (20/1.5K)"},
      {MissionType::ScatteLightTimes, "散射 Lv3", "散射光线1.5K次 (20/1.5K)"},
      {MissionType::ReflectLightTimes, "反射 Lv3", "反射光线1.5K次 (20/1.5K)"},
      {MissionType::Level, "关卡 Lv3", "通过第1.5K关 (20/1.5K)"},
  };
  Launch();
  // The missions are overwritten before the panel opens, so the rows are first filled with these
  // values and need no UpdateItem.
  for (MissionData& mission : data->missionDataList) {
    mission.curLevel = 3;
    mission.targetValue = BigNumber(1500);
    mission.curValue = BigNumber(20);
  }
  Open();
  for (size_t i = 0; i < cases.size(); ++i) {
    // Stops the test if the mission order differs from the cases, since the text checks below
    // would then compare unrelated rows.
    ASSERT_EQ(Mission(i).missionType, cases[i].type);
    EXPECT_EQ(Row(i).missionNameText->text, cases[i].name);
    EXPECT_EQ(Row(i).progressText->text, cases[i].description);
  }

  // A type outside the list has no texts.
  Mission(0).missionType = static_cast<MissionType>(42);
  Row(0).UpdateItem();
  EXPECT_EQ(Row(0).missionNameText->text, "");
  EXPECT_EQ(Row(0).progressText->text, "");
}

TEST_F(MissionPanelTest, ClaimingPaysTheRewardMovesToTheNextStageAndEndsCleared) {
  // Has to come before Launch, which hands the tables to the data manager. With two stages, the
  // first claim leads to a next stage and the second one ends the mission.
  tables.missionDB.dataList = {Stage(MissionType::NewPropCount, 1, "2", "500"),
                               Stage(MissionType::NewPropCount, 2, "5", "3K")};
  Launch();
  Open();
  // The amount the player starts with is not assumed; the payments are checked as differences from
  // it.
  const BigNumber goldBefore = Player().goldCount;
  data->AddMissionValue(MissionType::NewPropCount, 2);
  BMMissionPanelItem& row = Row(0);
  row.UpdateItem();
  EXPECT_FALSE(row.maskObj->activeSelf());
  EXPECT_EQ(row.rewardCountText->text, "500.00");  // the reward keeps its decimals
  // Drops the sounds made so far, so that the check after the claim sees the claim's own sound
  // alone.
  Sounds();

  ASSERT_TRUE(Click(row.getRewardBtn));
  Run(0.1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"GetGold"});
  EXPECT_EQ(Tips(), std::vector<std::string>{"金币+500.00"});
  EXPECT_EQ(Player().goldCount, goldBefore + BigNumber(500));
  EXPECT_EQ(row.missionNameText->text, "道具 Lv2");
  // The 2 made for the first stage do not count towards the 5 of the second: the row starts again
  // at 0.
  EXPECT_EQ(row.progressText->text, "制作5次新道具 (0/5)");
  EXPECT_EQ(row.rewardCountText->text, "3K");
  EXPECT_FLOAT_EQ(row.progressSlider->value(), 0);
  EXPECT_TRUE(row.maskObj->activeSelf());

  // The last stage: claimed, the row shows the cleared mark in place of the reward.
  data->AddMissionValue(MissionType::NewPropCount, 5);
  row.UpdateItem();
  ASSERT_TRUE(Click(row.getRewardBtn));
  // No frame is run after this click, so the claim has to take effect within the click itself.
  EXPECT_EQ(Mission(0).missionState, MissionState::Clear);
  // Both rewards together: 500 + 3 000 = 3 500.
  EXPECT_EQ(Player().goldCount, goldBefore + BigNumber(3500));
  EXPECT_FALSE(row.rewardRoot->activeSelf());
  EXPECT_TRUE(row.clearRoot->activeSelf());
  // There is no third stage, so the name stays at the last one claimed.
  EXPECT_EQ(row.missionNameText->text, "道具 Lv2");
}

TEST_F(MissionPanelTest, ClaimingAStageInProgressIsRefusedWithATipAndChangesNothing) {
  Launch();
  data->AddMissionValue(MissionType::NewPropCount, 3);
  Open();
  Sounds();
  const BigNumber goldBefore = Player().goldCount;

  // The shade over the button does not keep the click out. The click is taken, and the refusal
  // comes as a sound and a tip.
  ASSERT_TRUE(Click(Row(0).getRewardBtn));
  Run(0.1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
  EXPECT_EQ(Tips(), std::vector<std::string>{"任务暂未达成"});
  EXPECT_EQ(Player().goldCount, goldBefore);
  EXPECT_EQ(Mission(0).curLevel, 1);
  // Reward level 0 beside current level 1 means that the first stage's reward is still to be
  // claimed.
  EXPECT_EQ(Mission(0).rewardLevel, 0);
  EXPECT_EQ(Row(0).progressText->text, "制作10次新道具 (3/10)");

  // A cleared mission's button does nothing at all.
  Mission(0).rewardLevel = Mission(0).curLevel;
  // Reward level and current level are both 1 here, which puts the mission in the cleared state
  // without playing through its stages.
  Mission(0).UpdateMissionState();
  ASSERT_TRUE(Click(Row(0).getRewardBtn));
  Run(0.1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Tips().empty());
}

TEST_F(MissionPanelTest, BothCloseButtonsClickAndHideThePanel) {
  Launch();
  // The panel is opened anew for each button, because the first one has already hidden it. The
  // sounds of opening are dropped before the click.
  for (Button* close : {panel.btnClose, panel.bgClose}) {
    Open();
    Sounds();
    ASSERT_TRUE(Click(close));
    Run(0.4);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BtnClick"});
    EXPECT_FALSE(panel.IsShow());
  }
  EXPECT_FLOAT_EQ(panel.AniDurTime(), 0.3f);
}

}  // namespace
