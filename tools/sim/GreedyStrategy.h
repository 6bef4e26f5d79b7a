#pragma once
#include <array>
#include <optional>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"
#include "tools/sim/BoardPlanner.h"
#include "tools/sim/GameOperations.h"

/// The greedy player. Each time it acts it claims every completed mission, starts every
/// ready bot, makes the final purchase or unlocks the next level as soon as it can pay for
/// it, then keeps buying the cheapest thing it can afford (a prop while the tray has room, or
/// an upgrade) as long as that costs at most a fifth of the gold still missing for the next
/// level or the final purchase, closes the panels and finally merges equal props and moves the
/// strongest ones into the beams' paths.
///
/// Like a player it remembers the prices the level and upgrade panels showed, and opens them
/// again only to buy or when a new level has changed every price; the missions and bots panels
/// it opens when the main screen's alert dot asks for it.
class GreedyStrategy {
 public:
  explicit GreedyStrategy(GameOperations& operations) : operations(operations), planner(operations) {}

  void Act();

 private:
  struct Purchase {
    UpgradeType row;  ///< NewProp: a prop from the main screen's buy button
    BigNumber price;
  };

  /// Reads the level panel and every upgrade row when the level has changed since last read.
  void LookAtPrices();
  void ReadUpgrades();
  void ClaimMissions();
  void StartBots();
  /// Completes the game or unlocks the next level when the gold pays for it; then the price
  /// of what comes next (the next level or the final purchase), none when neither is left.
  std::optional<BigNumber> Progress();
  /// The price of the final purchase or of the next level as the level panel showed them;
  /// none when neither is left.
  std::optional<BigNumber> Goal() const;
  void Spend(const std::optional<BigNumber>& goal);
  /// The cheapest prop or upgrade the gold pays for; none when nothing is affordable.
  std::optional<Purchase> CheapestAffordable() const;

  GameOperations& operations;
  BoardPlanner planner;
  int pricesLevel = 0;  ///< the level the remembered prices were read on; 0: none read yet
  GameOperations::LevelMap levels;
  std::array<GameOperations::UpgradeOffer, GameOperations::kUpgradeRows.size()> upgrades{};
};
