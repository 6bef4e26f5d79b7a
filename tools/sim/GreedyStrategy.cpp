#include "tools/sim/GreedyStrategy.h"

#include <optional>

#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace {

// Purchases in one go; prices rise with each, so the loop ends long before on any real table.
constexpr int kMaxPurchases = 500;
// Share of the gold still missing for the next level (or the final purchase) that one purchase
// may cost: a purchase raises the income by some tenths at most, so a dearer one delays the
// goal more than it speeds it up.
constexpr double kShareOfGap = 0.2;

}  // namespace

void GreedyStrategy::Act() {
  LookAtPrices();
  ClaimMissions();
  StartBots();
  Spend(Progress());
  operations.ClosePanel();
  planner.Arrange();
}

void GreedyStrategy::LookAtPrices() {
  const int level = operations.Player().curLevelId;
  if (level == pricesLevel) return;
  levels = operations.LookAtLevels();
  ReadUpgrades();
  pricesLevel = level;
}

void GreedyStrategy::ReadUpgrades() {
  for (size_t i = 0; i < upgrades.size(); ++i) upgrades[i] = operations.LookAtUpgrade(GameOperations::kUpgradeRows[i]);
}

// A claim can leave the mission claimable again (the level mission counts the levels already
// passed), so each mission is claimed until it is not.
void GreedyStrategy::ClaimMissions() {
  if (!operations.MissionDotOn()) return;
  for (MissionData& mission : operations.Data().missionDataList) {
    bool claimed = true;
    while (claimed && mission.missionState == MissionState::Reward) claimed = operations.ClaimMission(mission);
  }
}

void GreedyStrategy::StartBots() {
  if (!operations.BotsDotOn()) return;
  for (BotsData& bot : operations.Data().botsDataList) {
    if (bot.botsState == BotsState::Empty) operations.StartBot(bot);
  }
}

std::optional<BigNumber> GreedyStrategy::Progress() {
  const std::optional<BigNumber> goal = Goal();
  if (!goal || !(operations.Player().goldCount >= *goal)) return goal;
  const bool done = levels.finalOffered ? operations.FinalPurchase() : operations.UnlockNextLevel(levels.unlockable.front());
  if (!done) return goal;
  pricesLevel = 0;
  LookAtPrices();
  return Goal();
}

std::optional<BigNumber> GreedyStrategy::Goal() const {
  if (levels.finalOffered) return levels.finalCost;
  if (levels.unlockable.empty() || !operations.HasNextLevel()) return std::nullopt;
  return levels.unlockCost;
}

// The main screen's buy button counts as the prop-purchase row.
std::optional<GreedyStrategy::Purchase> GreedyStrategy::CheapestAffordable() const {
  const PlayerData& player = operations.Player();
  std::optional<Purchase> cheapest;
  if (operations.Field().CanAddNewBaseProp() && player.goldCount >= player.newPropCost) {
    cheapest = Purchase{UpgradeType::NewProp, player.newPropCost};
  }
  for (size_t i = 0; i < upgrades.size(); ++i) {
    const GameOperations::UpgradeOffer& offer = upgrades[i];
    if (offer.isMaxLevel || !(player.goldCount >= offer.cost) || (cheapest && !(offer.cost < cheapest->price))) continue;
    cheapest = Purchase{GameOperations::kUpgradeRows[i], offer.cost};
  }
  return cheapest;
}

// After an upgrade the panel shows every row's new price, which the player reads while it is open.
void GreedyStrategy::Spend(const std::optional<BigNumber>& goal) {
  for (int i = 0; i < kMaxPurchases; ++i) {
    const std::optional<Purchase> purchase = CheapestAffordable();
    if (!purchase || (goal && purchase->price > (*goal - operations.Player().goldCount) * kShareOfGap)) return;
    if (purchase->row == UpgradeType::NewProp) {
      if (!operations.BuyNewProp()) return;
      continue;
    }
    const bool bought = operations.BuyUpgrade(purchase->row);
    ReadUpgrades();
    if (!bought) return;
  }
}
