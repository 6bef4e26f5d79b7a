#include "tools/sim/GreedyStrategy.h"

#include <optional>

#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "tools/sim/GameOperations.h"

namespace {

// Purchases in one go; prices rise with each, so the loop ends long before on any real table.
constexpr int kMaxPurchases = 500;
// Share of the gold still missing for the next level (or the final purchase) that one purchase
// may cost: a purchase raises the income by some tenths at most, so a dearer one delays the
// goal more than it speeds it up.
constexpr double kShareOfGap = 0.2;

}  // namespace

void GreedyStrategy::Act() {
  ClaimMissions();
  StartBots();
  Progress();
  Spend();
  planner.Arrange();
}

// A claim can leave the mission claimable again (the level mission counts the levels already
// passed), so each mission is claimed until it is not.
void GreedyStrategy::ClaimMissions() {
  for (MissionData& mission : operations.Data().missionDataList) {
    bool claimed = true;
    while (claimed && mission.missionState == MissionState::Reward) claimed = operations.ClaimMission(mission);
  }
}

void GreedyStrategy::StartBots() {
  for (BotsData& bot : operations.Data().botsDataList) {
    if (bot.botsState == BotsState::Empty) operations.StartBot(bot);
  }
}

void GreedyStrategy::Progress() {
  PlayerData& player = operations.Player();
  if (operations.FinalPurchaseOffered() && player.goldCount >= GameOperations::FinalCost()) {
    operations.FinalPurchase();
    return;
  }
  if (!operations.HasNextLevel() || !(player.goldCount >= player.nextLevelUnLockCost)) return;
  const std::vector<int> positions = operations.UnlockablePositions();
  if (!positions.empty()) operations.UnlockNextLevel(positions.front());
}

std::optional<BigNumber> GreedyStrategy::Goal() const {
  const PlayerData& player = operations.Player();
  if (operations.FinalPurchaseOffered()) return GameOperations::FinalCost();
  if (operations.HasNextLevel() && !operations.UnlockablePositions().empty()) return player.nextLevelUnLockCost;
  return std::nullopt;
}

// The main screen's buy button counts as the prop-purchase row.
std::optional<GreedyStrategy::Purchase> GreedyStrategy::CheapestAffordable() const {
  const PlayerData& player = operations.Player();
  std::optional<Purchase> cheapest;
  if (operations.Field().CanAddNewBaseProp() && player.goldCount >= player.newPropCost) {
    cheapest = Purchase{UpgradeType::NewProp, player.newPropCost};
  }
  for (UpgradeType row : GameOperations::kUpgradeRows) {
    const BigNumber cost = operations.UpgradeCost(row);
    if (operations.IsMaxLevel(row) || !(player.goldCount >= cost) || (cheapest && !(cost < cheapest->price))) continue;
    cheapest = Purchase{row, cost};
  }
  return cheapest;
}

void GreedyStrategy::Spend() {
  for (int i = 0; i < kMaxPurchases; ++i) {
    const std::optional<Purchase> purchase = CheapestAffordable();
    const std::optional<BigNumber> goal = Goal();
    if (!purchase || (goal && purchase->price > (*goal - operations.Player().goldCount) * kShareOfGap)) return;
    const bool bought = purchase->row == UpgradeType::NewProp ? operations.BuyNewProp() : operations.BuyUpgrade(purchase->row);
    if (!bought) return;
  }
}
