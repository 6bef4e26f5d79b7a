#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableRows.h"

class DataManagerBeamora;

/// One mission type: its chain of stages from the mission table, the current stage, the
/// highest stage claimed and the progress toward the current stage. Progress is counted by
/// the game's events and saved by the game loop; a claim pays the stage's gold and moves on.
class MissionData {
 public:
  /// `dataManager` is a link: a claim pays through its player data.
  explicit MissionData(DataManagerBeamora& dataManager) : dataManager(&dataManager) {}

  MissionType missionType = MissionType::NewPropCount;
  MissionState missionState = MissionState::Normal;
  int maxLevel = 0;     ///< number of stages
  int curLevel = 0;     ///< current stage, from 1
  int rewardLevel = 0;  ///< highest stage claimed, 0 when none
  MissionDBData curMissionDBData;  ///< the current stage's row
  BigNumber targetValue;
  BigNumber rewardCount;  ///< gold paid for the current stage
  BigNumber curValue;     ///< progress toward the current stage
  BigNumber progressRate;
  Color missionColor;  ///< white until set

  /// Appends a stage row (start-up only, in table order).
  void AddMissionDBData(const MissionDBData& dbData) { dbDataList.push_back(dbData); }
  /// Loads the saved stage, claimed stage and progress; then colour, stage row and state.
  void InitMission();
  void InitMissionColor();
  void UpdateCurMissionDBData();
  void UpdateMissionState();

  /// Counts progress; the level mission takes the number as its progress instead.
  void AddMissionValue(int add);
  void AddMissionValue(const BigNumber& add);
  /// Stores the progress.
  void SaveMissionData();
  /// Claims the current stage: pays its gold (with a tip) and moves to the next stage. Only a
  /// claimable stage can be claimed; false otherwise.
  bool GetReward();
  /// Progress of the current stage from 0 to 1.
  float MissionProgress() const;

 private:
  std::string Key(std::string_view format) const;
  void LoadStages();

  std::vector<MissionDBData> dbDataList;
  DataManagerBeamora* dataManager;
  std::string curValueKey;  // the progress's key, made once: it is saved every second
};
