/*
 * Follows missions from their table rows through counting, claiming and reloading. Rows of one
 * type form the stages of one mission. Progress arrives through AddMissionValue, or through
 * AddGold for the gold mission, and reaching the target moves the state from Normal to Reward.
 * GetReward pays gold and opens the next stage or, after the last one, ends in Clear. A claim
 * stores the stage numbers it changes, whereas plain progress waits for SaveMissionValue.
 */
#include <stdexcept>

#include "ProgressFixture.h"

namespace progress_test {
namespace {

class MissionDataTest : public ProgressTest {
 protected:
  // The types are interleaved, so the stages of a mission have to be gathered by type and cannot
  // be taken from neighbouring rows.
  MissionDataTest() {
    missions.dataList = {StageRow(MissionType::GoldCount, 1, "100", "50"),
                         StageRow(MissionType::Level, 1, "1", "10"),
                         StageRow(MissionType::GoldCount, 2, "1K", "500"),
                         StageRow(MissionType::NewPropCount, 1, "2", "30"),
                         StageRow(MissionType::Level, 2, "3", "20"),
                         StageRow(MissionType::Level, 3, "5", "40")};
  }

  // Returns a reference into the list, so a test sees later changes through it. A missing type
  // throws, which fails the test.
  static MissionData& Find(DataManagerBeamora& data, MissionType type) {
    for (MissionData& mission : data.missionDataList) {
      if (mission.missionType == type) return mission;
    }
    throw std::runtime_error("no such mission");
  }
};

TEST_F(MissionDataTest, MissionsFollowTheOrderOfTheirFirstRowAndStartAtStageOne) {
  const DataManagerBeamora& data = Launch();
  ASSERT_EQ(data.missionDataList.size(), 3u);
  const MissionData& gold = data.missionDataList[0];
  EXPECT_EQ(gold.missionType, MissionType::GoldCount);
  EXPECT_EQ(data.missionDataList[1].missionType, MissionType::Level);
  EXPECT_EQ(data.missionDataList[2].missionType, MissionType::NewPropCount);
  EXPECT_EQ(gold.maxLevel, 2);
  EXPECT_EQ(data.missionDataList[1].maxLevel, 3);
  EXPECT_EQ(gold.curLevel, 1);
  EXPECT_EQ(gold.rewardLevel, 0);
  EXPECT_EQ(gold.curValue.ToText(), "0.00");
  EXPECT_EQ(gold.targetValue.ToText(), "100.00");
  EXPECT_EQ(gold.rewardCount.ToText(), "50.00");
  EXPECT_EQ(gold.missionState, MissionState::Normal);
  EXPECT_EQ(gold.missionColor, (Color{0x29 / 255.0f, 0xD2 / 255.0f, 0x29 / 255.0f, 1}));
}

TEST_F(MissionDataTest, ClaimingTheGoldMissionPaysAndStartsTheNextStageFromZero) {
  RecordingHooks hooks;
  DataManagerBeamora& data = Launch(&hooks);
  MissionData& gold = Find(data, MissionType::GoldCount);
  // Meets the target of 100 exactly, which is enough to claim.
  data.playerData->AddGold(BigNumber(100), false);
  EXPECT_EQ(gold.missionState, MissionState::Reward);
  EXPECT_FLOAT_EQ(gold.MissionProgress(), 1);

  ASSERT_TRUE(gold.GetReward());
  // 10 at the start + 100 earned + 50 reward.
  EXPECT_EQ(data.playerData->goldCount.ToText(), "160.00");
  EXPECT_EQ(hooks.flyTips, std::vector<std::string>{"金币+50.00 2s"});
  EXPECT_EQ(gold.curLevel, 2);
  EXPECT_EQ(gold.rewardLevel, 1);
  // The mission's own reward does not count toward its next stage: 0, not 50.
  EXPECT_EQ(gold.curValue.ToText(), "0.00");
  EXPECT_EQ(gold.targetValue.ToText(), "1K");
  EXPECT_EQ(gold.missionState, MissionState::Normal);
  // The prefix ml marks the current stage, mrl the last claimed one and mv the progress, each
  // followed by the name of the type.
  EXPECT_EQ(Prefs().GetInt("mlGoldCount", 0), 2);
  EXPECT_EQ(Prefs().GetInt("mrlGoldCount", -1), 1);
  EXPECT_EQ(Prefs().GetString("mvGoldCount", ""), "0.00");
}

TEST_F(MissionDataTest, EveryOtherClaimRaisesTheGoldMissionsProgress) {
  DataManagerBeamora& data = Launch();
  MissionData& props = Find(data, MissionType::NewPropCount);
  data.AddMissionValue(MissionType::NewPropCount, 1);
  EXPECT_FLOAT_EQ(props.MissionProgress(), 0.5f);
  data.AddMissionValue(MissionType::NewPropCount, 1);
  ASSERT_TRUE(props.GetReward());
  // The 30 paid for the prop mission counts as gained gold; the 10 at the start do not.
  EXPECT_EQ(Find(data, MissionType::GoldCount).curValue.ToText(), "30.00");
  // The last stage: claimed, stage number kept, and no further claim.
  EXPECT_EQ(props.missionState, MissionState::Clear);
  EXPECT_EQ(Prefs().GetInt("mrlNewPropCount", 0), 1);
  EXPECT_FALSE(Prefs().HasKey("mlNewPropCount"));
  data.AddMissionValue(MissionType::NewPropCount, 5);
  // 2 + 5: counting goes on after the last stage, but the state no longer changes.
  EXPECT_EQ(props.curValue.ToText(), "7.00");
  EXPECT_EQ(props.missionState, MissionState::Clear);
  EXPECT_FALSE(props.GetReward());
  // 10 + 30, so the refused second claim paid nothing.
  EXPECT_EQ(data.playerData->goldCount.ToText(), "40.00");
}

TEST_F(MissionDataTest, TheLevelMissionTakesTheLevelsPassedAndCountsThemAgainAfterAClaim) {
  // Standing on level 5 means that four levels are passed.
  Prefs().SetInt("levelId", 5);
  DataManagerBeamora& data = Launch();
  MissionData& level = Find(data, MissionType::Level);
  data.AddMissionValue(MissionType::Level, 4);
  // The level mission takes the given number instead of adding it: 4 and then 2 leave 2, not 6.
  data.AddMissionValue(MissionType::Level, 2);
  EXPECT_EQ(level.curValue.ToText(), "2.00");
  ASSERT_TRUE(level.GetReward());
  // Stage 2 (target 3) starts with the four levels passed and can be claimed at once.
  EXPECT_EQ(level.curValue.ToText(), "4.00");
  EXPECT_EQ(level.missionState, MissionState::Reward);
  ASSERT_TRUE(level.GetReward());
  EXPECT_EQ(level.curLevel, 3);
  EXPECT_EQ(level.curValue.ToText(), "4.00");
  EXPECT_EQ(level.missionState, MissionState::Normal);
  // Four levels passed out of the target 5 of stage 3.
  EXPECT_FLOAT_EQ(level.MissionProgress(), 0.8f);
}

TEST_F(MissionDataTest, ProgressIsSavedOnlyWhenAskedAndAClaimableStageSurvivesARestart) {
  DataManagerBeamora& data = Launch();
  data.AddMissionValue(MissionType::NewPropCount, 3);
  EXPECT_FALSE(Prefs().HasKey("mvNewPropCount"));
  data.SaveMissionValue();
  EXPECT_EQ(Prefs().GetString("mvNewPropCount", ""), "3.00");
  // Saving also writes missions that have made no progress.
  EXPECT_EQ(Prefs().GetString("mvGoldCount", ""), "0.00");

  const MissionData& reloaded = Find(Launch(), MissionType::NewPropCount);
  EXPECT_EQ(reloaded.curValue.ToText(), "3.00");
  // The saved 3 is compared with the target 2 on loading, which makes the stage claimable again.
  EXPECT_EQ(reloaded.missionState, MissionState::Reward);
}

TEST_F(MissionDataTest, AZeroTargetIsClaimableAtOnce) {
  missions.dataList = {StageRow(MissionType::MegreTimes, 1, "0", "5")};
  // Progress 0 already reaches target 0, and the state is worked out at launch, before any
  // progress is reported.
  EXPECT_EQ(Launch().missionDataList[0].missionState, MissionState::Reward);
}

}  // namespace
}  // namespace progress_test
