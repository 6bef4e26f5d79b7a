#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/BigNumber.h"
#include "game/core/SlotInfo.h"
#include "game/core/tables/TableRows.h"

class DataManagerBeamora;

/// The player's progress: gold, the current level, the upgrade levels with the values and
/// prices derived from them and from the level's row, the props saved on the board, the
/// completion flag and two display switches. It loads itself from the preference store and
/// writes each setting back under its own key; derived values are never stored.
class PlayerData {
 public:
  /// `dataManager` is a link: tables, the bots' effects, missions and the upper layers' hooks.
  explicit PlayerData(DataManagerBeamora& dataManager) : dataManager(dataManager) {}

  BigNumber goldCount;
  int level_income = 0;       ///< base-income upgrade level, from 1
  int level_moveSpeed = 0;    ///< beam-speed upgrade level, from 1
  int level_createSpeed = 0;  ///< launch-interval upgrade level, from 1
  int level_newProp = 0;      ///< purchases on this level + 1
  int level_lightCount = 0;   ///< number of light sources, from 1
  BigNumber baseIncome;       ///< value of a new beam, before bots
  float moveSpeed = 0;        ///< beam-speed value, before bots and the final factor
  float createSpeed = 0;      ///< seconds taken off the base launch interval
  BigNumber newPropCost;
  BigNumber incomeUpCost;
  BigNumber moveSpeedUpCost;
  BigNumber createSpeedUpCost;
  BigNumber newLightCost;
  int curLevelId = 0;
  std::map<int, SlotInfo> topSlotInfoDic;     ///< saved props of the top slots by slot index
  std::map<int, SlotInfo> bottomSlotInfoDic;  ///< saved props of the bottom slots by slot index
  const LevelDBData* curLevelDBData = nullptr;  ///< link to the level's row; none without one
  BigNumber nextLevelUnLockCost;
  float finalCreateTime = 0;  ///< launch interval in seconds, before bots
  float finalMoveSpeed = 0;   ///< beam speed in world units per second, bots included
  bool showFlyText = false;
  bool pianoSoundEffect = false;
  bool isFinal = false;

  /// Loads switches, gold, level, slot maps and all level data; then the main screen shows
  /// the gold and the level.
  void InitPlayerData();
  void InitLevelData();
  void InitBaseIncome();
  void InitMoveSpeed();
  void InitCreateSpeed();
  void InitNewProp();
  void InitNewLightSource();
  void InitTopSlotInfo();
  void InitBottonSlotInfo();

  // One step each; the caller has taken the price and checks the highest levels.
  void UpgradeBaseIncome();
  void UpgradeMoveSpeed();
  void UpgradeCreateSpeed();
  void UpgradeLightCount();
  void UpgradeNewProp();

  /// Value of a newly launched beam, the base-income bot included.
  BigNumber FinalBaseInCome() const;
  BigNumber FinalNextBaseIncome() const;
  float NextMoveSpeed() const;
  /// Seconds between two launches of a light source, the launch-interval bot included.
  float FinalCreateSpeed() const;
  float NextCreateSpeed() const;
  void UpdateFinalMoveSpeed();
  void UpdateFinalCreateSpeed();

  /// The pay-out of a beam leaving the board: a beam launches worth FinalBaseInCome (the
  /// base-income bot) and pays its value times the final-income bot while one runs, as gold
  /// counted toward the gold mission. Returns the amount paid.
  BigNumber PayBeam(const BigNumber& beamValue);
  /// Adds gold (counted toward the gold mission) without saving it; the game loop saves it.
  void AddGold(const BigNumber& count, bool showTip);
  void AddGold(int count, bool showTip);
  /// Takes the amount and saves the gold when there is enough; false and no change otherwise.
  /// The caller saves what the gold bought in the same frame.
  bool UseGold(const BigNumber& count);
  bool UseGold(int count);
  /// The price side of buying a new prop: pays newPropCost when the gold covers it (saving the
  /// gold) and raises the price, then the main screen shows the gold and the new price, once.
  /// False and no change when the gold is short.
  bool BuyNewProp();
  void SaveGold();
  /// Stores the board's rows as slot strings, as the play field gives them.
  void SaveCurPropInfo();
  /// Stores the rows' slot strings a board step gives; a row without one keeps its stored string.
  void SaveCurPropInfo(const std::optional<std::string>& topSlots, const std::optional<std::string>& bottomSlots);

  void ChangeLevelId();
  void UpdateLevelId(int levelId);
  void Final();
  /// Starts the next level: gold 10, empty slots, all upgrades 1, level id + 1, then reloads.
  void NextLevelResetPlayerData();
  void ChangeShowFlyText();
  void ChangePianoSound();

 private:
  const LevelDBData& Row() const;
  void LoadLevelId();
  // One upgrade step of a value and its price, as loading and buying apply it.
  void StepBaseIncome();
  void StepMoveSpeed();
  void StepCreateSpeed();
  void StepNewProp();
  void StepLightCount();
  int ReadUpgradeLevel(std::string_view key) const;
  /// Takes the amount and saves the gold when there is enough, without showing it.
  bool Pay(const BigNumber& count);
  /// Stores each row's slot string that is given.
  void StoreSlotStrings(const std::string* topSlots, const std::string* bottomSlots);

  DataManagerBeamora& dataManager;
};
