#pragma once
#include <optional>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"
#include "tools/sim/BoardPlanner.h"

class GameOperations;

/// The greedy player. Each time it acts it claims every completed mission, starts every
/// ready bot, makes the final purchase or unlocks the next level as soon as it can pay for
/// it, then keeps buying the cheapest thing it can afford (a prop while the tray has room, or
/// an upgrade) as long as that costs at most a fifth of the gold still missing for the next
/// level or the final purchase, and finally merges equal props and moves the strongest ones
/// into the beams' paths.
class GreedyStrategy {
 public:
  explicit GreedyStrategy(GameOperations& operations) : operations(operations), planner(operations) {}

  void Act();

 private:
  struct Purchase {
    UpgradeType row;  ///< NewProp: a prop from the main screen's buy button
    BigNumber price;
  };

  void ClaimMissions();
  void StartBots();
  void Progress();
  void Spend();
  /// The price of the next level, or of the final purchase on the last level; none when
  /// neither is left.
  std::optional<BigNumber> Goal() const;
  /// The cheapest prop or upgrade the gold pays for; none when nothing is affordable.
  std::optional<Purchase> CheapestAffordable() const;

  GameOperations& operations;
  BoardPlanner planner;
};
