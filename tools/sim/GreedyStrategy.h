#pragma once
#include "tools/sim/BoardPlanner.h"

class GameOperations;

/// The greedy player. Each time it acts it claims every completed mission, starts every
/// ready bot, makes the final purchase or unlocks the next level as soon as it can pay for
/// it, then keeps buying the cheapest thing it can afford (a prop while the tray has room, or
/// an upgrade), and finally merges equal props and moves the strongest ones into the beams'
/// paths.
class GreedyStrategy {
 public:
  explicit GreedyStrategy(GameOperations& operations) : operations(operations), planner(operations) {}

  void Act();

 private:
  void ClaimMissions();
  void StartBots();
  void Progress();
  void Spend();

  GameOperations& operations;
  BoardPlanner planner;
};
