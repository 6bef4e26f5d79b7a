#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/board/BoardHooks.h"
#include "game/core/tables/TableLoader.h"
#include "tools/sim/GameOperations.h"
#include "support/GameFixture.h"
#include "ui/UIViewHooks.h"

class DataManagerBeamora;
class GamePlay;
class PlayerData;
class PropSlot;

namespace sim_test {

// Prop ids of the small tables.
enum FixtureProp { kAdd = 1, kMulti = 2, kScatte = 3 };

/// Small tables a greedy player gets through quickly: `levels` levels buying Add and Multi
/// props, beams of value 1 every 2 s at 10 units/s, level 2 for 200 gold, one mission (three
/// props bought, 50 gold) and one gold bot.
GameTables SmallTables(int levels = 2);

/// The whole game scene with board on an in-memory store, a seeded draw and a device clock
/// that moves only with the frames played.
class SimGameTest : public game_test::GameFixture {
 protected:
  SimGameTest();
  ~SimGameTest() override;

  /// Builds the scene and runs the start-up frame; tables and stored values may be changed before.
  void Start();
  /// Frames of 1/30 s until `seconds` have passed; the device clock moves with them.
  void Play(double seconds);
  PropSlot& Slot(PropSlotType row, int index) const;
  std::vector<std::string> TakeSounds();
  /// The fly tips the game asked for since the last call.
  std::vector<std::string> TakeTips();

  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  Engine engine;
  DataManagerBeamora* data = nullptr;
  PlayerData* player = nullptr;
  GamePlay* field = nullptr;
  std::unique_ptr<GameOperations> operations;
};

}  // namespace sim_test
