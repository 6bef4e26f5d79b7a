#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

class BotsData;
class DataManagerBeamora;
class GamePlay;
class MissionData;
class PlayerData;
class Prop;
class PropSlot;

/// The player's actions, each performed the way the game's own button or gesture performs it:
/// the same checks in the same order, payment through PlayerData::UseGold, the same effects,
/// mission counts, sounds and fly tips. Each returns whether it took effect; a refused action
/// changes nothing but the sound and the tip the player would get. The simulator plays through
/// these, and the panels can call the same steps.
class GameOperations {
 public:
  /// The upgrade panel's rows, in its order.
  static constexpr std::array<UpgradeType, 4> kUpgradeRows{UpgradeType::BaseIncome, UpgradeType::MoveSpeed,
                                                           UpgradeType::CreateSpeed, UpgradeType::NewLight};
  /// The level from which the level panel offers the final purchase.
  static constexpr int kFinalLevel = 10;

  /// Links to the scene's data manager and play field; both must outlive the operations.
  GameOperations(DataManagerBeamora& data, GamePlay& gamePlay) : data(data), gamePlay(gamePlay) {}

  PlayerData& Player() const;
  DataManagerBeamora& Data() const { return data; }
  GamePlay& Field() const { return gamePlay; }

  /// Main screen, buy button: a random prop of the level in the first free tray slot.
  bool BuyNewProp();

  /// Upgrade panel: whether the row's upgrade is at its highest level on this level.
  bool IsMaxLevel(UpgradeType row) const;
  /// Upgrade panel: the row's price.
  BigNumber UpgradeCost(UpgradeType row) const;
  /// Upgrade panel, a row's buy button.
  bool BuyUpgrade(UpgradeType row);

  /// Level panel: whether the level table has a level after the current one.
  bool HasNextLevel() const;
  /// Level panel: ring positions that can be unlocked now, in index order.
  std::vector<int> UnlockablePositions() const;
  /// Level panel, a ring position's button, then the next-level tip's confirm button: pays
  /// the unlock price, counts the level mission, clears the board and starts the next level.
  bool UnlockNextLevel(int position);

  /// Level panel: the final button is shown and the game is not completed yet.
  bool FinalPurchaseOffered() const;
  /// The price of the final purchase.
  static BigNumber FinalCost();
  /// Level panel, the final button: pays and marks the game completed.
  bool FinalPurchase();

  /// Mission panel, a row's claim button.
  bool ClaimMission(MissionData& mission);
  /// Bots panel, a row's use button.
  bool StartBot(BotsData& bot);

  /// The board's drag gesture: picks `prop` up, carries it over `target` and lets go there;
  /// the drop moves, merges or swaps exactly as a finger's drop does.
  bool DragProp(Prop& prop, PropSlot& target);

 private:
  void Refuse(std::string_view tip);

  DataManagerBeamora& data;
  GamePlay& gamePlay;
};
