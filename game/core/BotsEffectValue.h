#pragma once
#include "game/core/GameEnums.h"

class BotsData;
class DataManagerBeamora;

/// The effect values of the bots now running, one per bot type; 0 when none of that type runs.
/// The player's values (beam speed, launch interval, base income) and the beams' payout read
/// them; a field holds one value, so a second bot of a type overwrites the first.
class BotsEffectValue {
 public:
  /// `dataManager` (a link, may be none) lets a beam-speed change reach the player's final speed.
  explicit BotsEffectValue(DataManagerBeamora* dataManager = nullptr) : dataManager(dataManager) {}

  float moveSpeed = 0;
  float createSpeed = 0;  ///< fraction taken off the launch interval
  float baseInCome = 0;   ///< factor of a new beam's value
  float finalInCome = 0;  ///< factor of the gold paid for a beam
  float prop_Add = 0;
  float prop_Multi = 0;
  float prop_AddMulti = 0;
  float prop_ReduceMulti = 0;
  float prop_Scatte = 0;

  /// Sets the field of the bot's type to the bot's effect value.
  void UseBots(const BotsData& bt);
  /// Sets the field of the bot's type to 0.
  void UnUseBots(const BotsData& bt);

 private:
  void SetValue(BotsType type, float value);
  float* Field(BotsType type);

  DataManagerBeamora* dataManager;
};
