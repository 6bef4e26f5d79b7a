/*
 * Runs one mission's chain of stages: loads the saved stage and progress, counts events toward the
 * target and pays out a claim. The state is worked out from curLevel, rewardLevel, curValue and
 * targetValue, so UpdateMissionState has to follow a change to them. Counting changes memory only;
 * SaveMissionData writes the progress, while a claim stores its stage numbers at once.
 */
#include "game/core/MissionData.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "game/core/save/SaveHistory.h"

namespace {

const char* ColorCode(MissionType type) {
  switch (type) {
    case MissionType::NewPropCount: return "#C30000";
    case MissionType::MegreTimes: return "#D96C00";
    case MissionType::LaunchLightCount: return "#C6C625";
    case MissionType::GoldCount: return "#29D229";
    case MissionType::ScatteLightTimes: return "#30CFCF";
    case MissionType::ReflectLightTimes: return "#2F2FC8";
    case MissionType::Level: return "#D429D4";
  }
  return nullptr;
}

/// "#RRGGBB" as a colour.
Color FromHtml(const char* code) {
  // Skips the # and reads the rest as hexadecimal: #D96C00 gives the channels 217, 108 and 0, so
  // about 0.85, 0.42 and 0.
  const long rgb = std::strtol(code + 1, nullptr, 16);
  auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
  return Color{channel(16), channel(8), channel(0), 1};
}

BigNumber ReadAmount(const std::string& text) {
  BigNumber value;
  BigNumber::TryParse(text, value);
  return value;
}

}  // namespace

std::string MissionData::Key(std::string_view format) const {
  return fmt::format(fmt::runtime(format), ToName(missionType));
}

void MissionData::InitMission() {
  // The type comes first because the store keys used below are made from its name.
  if (!dbDataList.empty()) missionType = dbDataList.front().missiontype;
  maxLevel = static_cast<int>(dbDataList.size());
  LoadStages();
  curValueKey = Key(UConst::Key_MissionCurValue);
  const std::string text = Engine::Get().Prefs().GetString(curValueKey, "0");
  if (!BigNumber::TryParse(text, curValue)) {
    Log::Warning(curValueKey + ": \"" + text + "\" is not an amount; the progress starts at zero");
  }
  InitMissionColor();
  UpdateCurMissionDBData();
  UpdateMissionState();
}

void MissionData::LoadStages() {
  PrefsStore& prefs = Engine::Get().Prefs();
  const std::string levelKey = Key(UConst::Key_MissionLevel);
  const std::string rewardKey = Key(UConst::Key_MissionRewardLevel);
  curLevel = prefs.GetInt(levelKey, 1);
  rewardLevel = prefs.GetInt(rewardKey, 0);
  // The game only writes stages of its table and claims up to the current stage; anything
  // else would leave the mission without a row or unclaimable for good.
  const int stage = std::clamp(curLevel, 1, std::max(maxLevel, 1));
  // With 5 stages, a stored 9 becomes 5 and a stored 0 becomes 1. Raising the upper bound to at
  // least 1 keeps the clamp's range valid when there are no rows.
  if (stage != curLevel) {
    Log::Warning(levelKey + ": stage " + std::to_string(curLevel) + " has no row; stage " +
                 std::to_string(stage) + " is used");
    curLevel = stage;
  }
  // Checked against the corrected stage: a claimed 7 at stage 3 becomes 2, so stage 3 can still be
  // claimed. Neither correction is written back here.
  if (rewardLevel < 0 || rewardLevel > curLevel) {
    Log::Warning(rewardKey + ": claimed stage " + std::to_string(rewardLevel) + " does not fit stage " +
                 std::to_string(curLevel) + "; that stage is left to claim");
    rewardLevel = curLevel - 1;
  }
}

void MissionData::InitMissionColor() {
  if (const char* code = ColorCode(missionType)) missionColor = FromHtml(code);
}

void MissionData::UpdateCurMissionDBData() {
  for (const MissionDBData& row : dbDataList) {
    // Without a match the previous row stays; among duplicates the last one wins.
    if (row.level == curLevel) curMissionDBData = row;
  }
  rewardCount = ReadAmount(curMissionDBData.rewardcount);
  targetValue = ReadAmount(curMissionDBData.targetvalue);
}

void MissionData::UpdateMissionState() {
  // A claim moves curLevel past rewardLevel unless it was the last stage, so equality marks a
  // finished chain.
  if (curLevel == rewardLevel) {
    missionState = MissionState::Clear;
  } else if (rewardLevel < curLevel) {
    missionState = curValue >= targetValue ? MissionState::Reward : MissionState::Normal;
  }
}

void MissionData::AddMissionValue(int add) {
  if (missionType == MissionType::Level) {
    curValue = BigNumber(add);
  } else {
    curValue = curValue + add;
  }
  UpdateMissionState();
}

void MissionData::AddMissionValue(const BigNumber& add) {
  curValue = curValue + add;
  UpdateMissionState();
}

void MissionData::SaveMissionData() {
  if (curValueKey.empty()) curValueKey = Key(UConst::Key_MissionCurValue);
  Engine::Get().Prefs().SetString(curValueKey, curValue.ToText());
}

bool MissionData::GetReward() {
  PlayerData* player = dataManager->playerData.get();
  if (missionState != MissionState::Reward || !player) {
    Log::Warning(std::string(ToName(missionType)) + ": no claimable stage; nothing is paid");
    return false;
  }
  // Paid before the next stage's row replaces rewardCount. The gold also counts toward a GoldCount
  // mission, even this one, and the reset below then keeps it out of the new stage.
  player->AddGold(rewardCount, true);
  rewardLevel = curLevel;
  PrefsStore& prefs = Engine::Get().Prefs();
  prefs.SetInt(Key(UConst::Key_MissionRewardLevel), rewardLevel);
  if (curLevel < maxLevel) {
    ++curLevel;
    prefs.SetInt(Key(UConst::Key_MissionLevel), curLevel);
    UpdateCurMissionDBData();
    // Surplus is not carried over: 130 toward a target of 100 still starts the next stage at 0.
    curValue = BigNumber::Zero;
    SaveMissionData();
  }
  // The levels already passed count toward the new stage at once.
  if (missionType == MissionType::Level) AddMissionValue(player->curLevelId - 1);
  UpdateMissionState();
  dataManager->SaveProgress();
  SaveHistory::MarkStep(SaveStep::ClaimedMission, std::string(ToName(missionType)));
  return true;
}

float MissionData::MissionProgress() const {
  // Also answers for a zero target at zero progress, before the division is reached.
  if (curValue >= targetValue) return 1;
  return static_cast<float>((curValue / targetValue).AsDouble());
}
