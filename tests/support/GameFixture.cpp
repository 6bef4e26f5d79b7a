/*
 * Supplies tests with table rows of simple numbers, the shipped tables and a base fixture that
 * listens to the log. A test edits the fixture's tables first, and GiveTables then hands them to a
 * data manager. While the fixture lives, its sink stands in for the previous one.
 */
#include "support/GameFixture.h"

#include "engine/resources/Resources.h"
#include "game/core/DataManagerBeamora.h"

namespace game_test {

LevelDBData LevelRow(int id) {
  LevelDBData row;
  row.id = id;
  row.proparray = {1, 2, 3, 4};
  row.newpropcost = 10;
  row.newpropcosstmulti = 1.1f;
  row.baseincome = 1;
  row.baseincomadd = 1;
  row.incomeupcost = 10;
  row.incomeupcostmulti = 1.5f;
  row.movespeed = 20;  // 10 units per second after the final factor
  row.movespeedaddrate = 1;
  row.movespeedupcost = 10;
  row.movespeedupcostmulti = 1.5f;
  row.movespeedmaxlevel = 10;
  row.createspeed = 0;  // a launch every 3 s
  row.createspeedaddrate = 0.1f;
  row.createspeedupcost = 10;
  row.createspeedupcostmulti = 1.5f;
  row.createspeedmaxlevel = 10;
  row.newlightsourcecost = "100";
  row.newlightsourcecostaddmulti = 2;
  row.newlightsourcemaxlevel = 5;
  row.unlockcost = "1K";
  return row;
}

PropDBData PropRow(int id, PropType type, float add, float addStep, float multi, float multiStep, float fission,
                   float fissionStep) {
  return {id, type, add, addStep, multi, multiStep, fission, fissionStep};
}

BotsDBData BotRow(int id, BotsType type, float value, int effectdur, int cdtime) {
  BotsDBData row;
  row.id = id;
  row.botstype = type;
  row.botsname = "bot {0}";
  row.effectvalue = value;
  row.effectdur = effectdur;
  row.cdtime = cdtime;
  return row;
}

MissionDBData StageRow(MissionType type, int level, std::string target, std::string reward) {
  MissionDBData row;
  // Ids of different types stay apart only while level is below 100: type 1 at level 100 and type
  // 2 at level 0 would both get 200.
  row.id = static_cast<int>(type) * 100 + level;
  row.missiontype = type;
  row.level = level;
  row.targetvalue = std::move(target);
  row.rewardcount = std::move(reward);
  return row;
}

GameTables ShippedTables() {
  GameTables tables;
  std::string error;
  // ADD_FAILURE is used because the ASSERT macros cannot leave a function that returns a value.
  if (!LoadGameTables(Resources(BEAMORA_ASSET_DIR), tables, error)) ADD_FAILURE() << error;
  return tables;
}

// In the body, tables means the parameter, which has already been moved from.
GameFixture::GameFixture(GameTables tables) : tables(std::move(tables)) {
  previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
    // An error passes both tests and so appears in both lists.
    if (level >= Log::Level::Warning) warnings.emplace_back(line);
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
}

// The sink holds a pointer to this fixture, so it has to be replaced before the lists it fills are
// destroyed.
GameFixture::~GameFixture() { Log::SetSink(std::move(previousSink)); }

void GameFixture::GiveTables(DataManagerBeamora& data) const {
  data.levelDB = tables.levelDB;
  data.propDB = tables.propDB;
  data.missionDB = tables.missionDB;
  data.handbookDB = tables.handbookDB;
  data.botsDB = tables.botsDB;
}

}  // namespace game_test
