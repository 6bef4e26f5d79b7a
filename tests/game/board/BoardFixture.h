#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/board/BoardHooks.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableRows.h"
#include "support/GameFixture.h"

class DataManagerBeamora;
class GamePlay;
class GamePlayLight;
class LightBoard;
class PlayerData;
class Prop;
class PropSlot;

namespace board_test {

// Prop ids of the fixture's prop table.
enum FixtureProp { kAdd = 1, kMulti = 2, kAddMulti = 3, kReduceMulti = 4, kScatte = 5, kScatteThird = 6 };

/// A whole game scene with the board, on a headless 1080 × 1920 screen with a fixed seed and
/// small tables: level 1 launches beams of value 1 every 3 s at 10 units/s.
class BoardTest : public game_test::GameFixture {
 protected:
  BoardTest();
  ~BoardTest() override;

  /// Builds the managers and the board and runs the start-up frame. Tables, saved values and
  /// the screen size may be changed before.
  void StartGame();
  /// Removes the light sources and their beams, for tests that fire their own beams.
  void QuietBoard();
  /// Frames of 1/30 s until `seconds` have passed.
  void Play(double seconds);

  /// Restores a prop of `propId` and `level` into a slot, the way saved props come back.
  Prop& Place(PropSlotType row, int index, int propId, int level = 1);
  PropSlot& Slot(PropSlotType row, int index) const;
  /// A beam at `from` flying at `velocity` with `value`; `launched` keeps the launch layer.
  GamePlayLight& Fire(Vector3 from, Vector2 velocity, double value, bool launched = false);
  std::vector<GamePlayLight*> Beams() const;

  double Gold() const;
  double MissionValue(MissionType type) const;
  std::vector<std::string> TakeSounds();

  float Cell() const;
  float Top() const;  ///< y of the board's top edge
  Vector3 TopSlotPos(int index) const;

  Engine engine;
  BoardHooks hooks;
  DataManagerBeamora* data = nullptr;
  PlayerData* player = nullptr;
  GamePlay* gamePlay = nullptr;
  LightBoard* board = nullptr;
};

}  // namespace board_test
