#pragma once
#include <vector>

#include "game/core/GameEnums.h"

class BotsData;
class DataManagerBeamora;

/// The effect values of the bots now running, one per bot type; 0 when none of that type runs.
/// The player's values (beam speed, launch interval, base income) and the beams' payout read
/// them. While several bots of one type run, the field holds the strongest of their values.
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

  /// Counts the bot as running; the field of its type becomes the strongest running value.
  void UseBots(const BotsData& bt);
  /// Counts the bot as ended; the field keeps the strongest value of the others of its type
  /// still running, or 0 when none is.
  void UnUseBots(const BotsData& bt);

 private:
  struct RunningBot {
    int id;
    BotsType type;
    float value;
  };

  void Forget(int id);
  void Refresh(BotsType type);
  void SetValue(BotsType type, float value);
  float* Field(BotsType type);

  DataManagerBeamora* dataManager;
  std::vector<RunningBot> running;
};
