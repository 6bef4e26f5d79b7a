#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableLoader.h"

class DataManagerBeamora;

namespace game_test {

/// A level row of plain values that tests override where they matter: props 1 to 4 to buy for
/// 10 gold (× 1.1), beams of value 1 (+1 a step) at 10 units/s launched every 3 s, steps for 10
/// gold (× 1.5) up to level 10, light sources for 100 gold (× 2) up to 5, unlocked for 1K.
LevelDBData LevelRow(int id);
PropDBData PropRow(int id, PropType type, float add = 0, float addStep = 0, float multi = 0, float multiStep = 0,
                   float fission = 0, float fissionStep = 0);
/// A bot open from the start, named "bot {0}".
BotsDBData BotRow(int id, BotsType type, float value, int effectdur, int cdtime);
/// Stage `level` of a mission; its id is type × 100 + level.
MissionDBData StageRow(MissionType type, int level, std::string target, std::string reward);

/// The shipped tables of assets/data; a test fails when they do not load.
GameTables ShippedTables();

/// Base of the game's fixtures (board, progress, interface, simulator): the tables the test's
/// game starts from, which a test overrides before starting it, and the log lines of the test.
class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(GameTables tables = {});
  ~GameFixture() override;

  /// Copies the tables into a data manager, as the game scene does.
  void GiveTables(DataManagerBeamora& data) const;

  /// Log lines of warning level and above, and of error level, since the test began or the
  /// last Take.
  std::vector<std::string> Warnings() const { return warnings; }
  std::vector<std::string> Errors() const { return errors; }
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  GameTables tables;

 private:
  Log::Sink previousSink;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

}  // namespace game_test
