/*
 * Checks loaded tables against the rules the game depends on and collects a message for each
 * breach instead of stopping at the first. ValidateTables runs the checks that apply to several
 * tables, then those for levels, missions and bots; all of them append to one shared list of
 * problems. Level checks also look into the prop and bot tables, so a fault in one table can show
 * up as a message about another. Only dataList is read, so OnLoaded must have run on each table
 * before.
 */
#include <algorithm>
#include <map>
#include <set>

#include "game/core/BigNumber.h"
#include "game/core/UConst.h"
#include "game/core/tables/TableLoader.h"
#include "game/core/tables/TableSchema.h"

// The invariants the game relies on when it reads its tables: lookups by id, the level chain,
// the mission stages, the purchase draw and the launch timer.

namespace {

/// The board has five light-source positions.
constexpr int kLightSourcePositions = 5;
/// Fastest beam, in world units per second, whose contacts the board's physics still catches.
constexpr float kFastestBeamSpeed = 60.0f;

// Common start of the messages about a single cell. The index counts from 0 and the printed row
// from 1: index 2 with id 7 in PropDB and field "id" gives "data/PropDB.json row 3 (id 7), field
// id: ".
std::string Where(std::string_view table, size_t index, int id, std::string_view field) {
  return TableSchema::AssetPath(table) + " row " + std::to_string(index + 1) + " (id " + std::to_string(id) +
         "), field " + std::string(field) + ": ";
}

// Shortens the six decimals of std::to_string: "0.250000" becomes "0.25". The decimal point stops
// the trimming, so "60.000000" becomes "60." and then "60", not "6".
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

/// A table the game reads rows of at once: the levels (the current level's row) and the props
/// (every purchase draws one).
template <class Row>
void CheckHasRows(std::string_view table, const std::vector<Row>& rows, std::string_view need,
                  std::vector<std::string>& problems) {
  if (rows.empty()) problems.push_back(TableSchema::AssetPath(table) + ": no rows; the game needs " + std::string(need));
}

template <class Row>
void CheckUniqueIds(std::string_view table, const std::vector<Row>& rows, std::vector<std::string>& problems) {
  // Keeps the first row of each id. try_emplace leaves an existing entry alone, so with ids 4, 7,
  // 4, 4 both row 3 and row 4 are reported as repeating row 1.
  std::map<int, size_t> firstRow;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto [at, added] = firstRow.try_emplace(rows[i].id, i);
    if (!added) {
      problems.push_back(Where(table, i, rows[i].id, "id") + "id " + std::to_string(rows[i].id) +
                         " is already used by row " + std::to_string(at->second + 1));
    }
  }
}

void CheckAmount(std::string_view table, size_t index, int id, std::string_view field, const std::string& text,
                 std::vector<std::string>& problems) {
  // Needed only as the target of the parse; whether the text can be read is all that counts here,
  // not how large the amount is.
  BigNumber value;
  if (!BigNumber::TryParse(text, value)) {
    problems.push_back(Where(table, index, id, field) + "\"" + text + "\" is not an amount");
  }
}

/// Largest effect among the bots of one type, 0 without one.
float StrongestBot(const GameTables& tables, BotsType type) {
  // Starting at 0 also means that a negative effect never lowers the result.
  float strongest = 0;
  for (const BotsDBData& bot : tables.botsDB.dataList) {
    if (bot.botstype == type) strongest = std::max(strongest, bot.effectvalue);
  }
  return strongest;
}

void CheckPropArray(const GameTables& tables, size_t index, const LevelDBData& level,
                    std::vector<std::string>& problems) {
  const std::string where = Where(TableSchema::LevelDBName, index, level.id, "proparray");
  if (level.proparray.empty()) {
    problems.push_back(where + "empty; a purchase on this level could not produce a prop");
    // Without this return an empty list would also get the message about Scatte props below, since
    // allKnown would still be true and anyUnsplit false.
    return;
  }
  bool allKnown = true;
  bool anyUnsplit = false;
  for (int propId : level.proparray) {
    const auto& props = tables.propDB.dataList;
    const auto prop = std::find_if(props.begin(), props.end(), [propId](const PropDBData& p) { return p.id == propId; });
    if (prop == props.end()) {
      problems.push_back(where + "prop id " + std::to_string(propId) + " has no row in " +
                         TableSchema::AssetPath(TableSchema::PropDBName));
      // An unknown id may be a mistyped prop of another type, so the Scatte rule is not judged
      // until every id is found.
      allKnown = false;
    } else if (prop->proptype != PropType::Scatte) {
      anyUnsplit = true;
    }
  }
  if (allKnown && !anyUnsplit) {
    problems.push_back(where + "only Scatte props; with five split props on the board a purchase could not "
                               "produce a prop");
  }
}

// Tests a level at its extremes: the upgrades at their highest level and, for speed, the strongest
// bot on top. Values in between need no check of their own as long as each upgrade step moves in
// one direction.
void CheckUpgradeLimits(const GameTables& tables, size_t index, const LevelDBData& level,
                        std::vector<std::string>& problems) {
  const std::string_view table = TableSchema::LevelDBName;
  // Level 1 is the state before any upgrade, so a highest level of 11 means ten steps. With
  // createspeed 0.1 and a rate of 0.02 they bring the total taken off the base interval to 0.1 +
  // 10 * 0.02 = 0.3.
  const int createSteps = std::max(level.createspeedmaxlevel, 1) - 1;
  const float shortest = UConst::Value_BaseCreateSpeed - level.createspeed - createSteps * level.createspeedaddrate;
  // Written as a negation so that NaN, which fails every comparison, is reported too. The same
  // holds for the two speed tests below.
  if (!(shortest > 0)) {
    problems.push_back(Where(table, index, level.id, "createspeedmaxlevel") + "the launch interval at the highest " +
                       "level is " + Number(shortest) + " s; it must stay above 0");
  }
  const int moveSteps = std::max(level.movespeedmaxlevel, 1) - 1;
  const float slowest = level.movespeed * UConst::Value_BaseMoveSpeed;
  // Upgrades and bot are added to the factor before the base speed multiplies it: movespeed 1, ten
  // steps of 0.1 and a bot of 0.5 give 2.5 times the base. Raising a bot's effect can therefore
  // make a level fail that passed before.
  const float fastest = (level.movespeed + moveSteps * level.movespeedaddrate + StrongestBot(tables, BotsType::MoveSpeed)) *
                        UConst::Value_BaseMoveSpeed;
  if (!(slowest > 0)) {
    problems.push_back(Where(table, index, level.id, "movespeed") + "beams would not move (speed " + Number(slowest) +
                       " units/s)");
  }
  if (!(fastest <= kFastestBeamSpeed)) {
    problems.push_back(Where(table, index, level.id, "movespeedmaxlevel") + "beams reach " + Number(fastest) +
                       " units/s with the fastest bot; the board keeps contacts up to " + Number(kFastestBeamSpeed));
  }
  if (level.newlightsourcemaxlevel < 1 || level.newlightsourcemaxlevel > kLightSourcePositions) {
    problems.push_back(Where(table, index, level.id, "newlightsourcemaxlevel") + "must be 1 to " +
                       std::to_string(kLightSourcePositions) + ", the board's light-source positions");
  }
}

void CheckLevels(const GameTables& tables, std::vector<std::string>& problems) {
  const auto& levels = tables.levelDB.dataList;
  int expected = 1;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelDBData& level = levels[i];
    if (level.id != expected) {
      problems.push_back(Where(TableSchema::LevelDBName, i, level.id, "id") +
                         "level ids must run 1, 2, 3, ... in table order; expected " + std::to_string(expected));
    }
    // Counts on from the id found, not the one expected, so a single gap gives a single message:
    // for 1, 2, 4, 5 only row 3 is reported.
    expected = level.id + 1;
    CheckPropArray(tables, i, level, problems);
    CheckAmount(TableSchema::LevelDBName, i, level.id, "newlightsourcecost", level.newlightsourcecost, problems);
    CheckAmount(TableSchema::LevelDBName, i, level.id, "unlockcost", level.unlockcost, problems);
    CheckUpgradeLimits(tables, i, level, problems);
  }
}

void CheckMissions(const GameTables& tables, std::vector<std::string>& problems) {
  const auto& missions = tables.missionDB.dataList;
  // One counter per mission type, so the types may be mixed in the table: stages 1 and 2 of one
  // type can have stage 1 of another between them.
  std::map<MissionType, int> nextStage;
  for (size_t i = 0; i < missions.size(); ++i) {
    const MissionDBData& mission = missions[i];
    // Starts a type at stage 1 when it is first met; later rows get the counter already stored.
    const auto at = nextStage.try_emplace(mission.missiontype, 1).first;
    if (mission.level != at->second) {
      problems.push_back(Where(TableSchema::MissionDBName, i, mission.id, "level") + "stages of " +
                         std::string(ToName(mission.missiontype)) +
                         " must run 1, 2, 3, ... in table order; expected " + std::to_string(at->second));
    }
    // Goes on from the stage found, as CheckLevels does with ids, so one gap is reported once.
    at->second = mission.level + 1;
    CheckAmount(TableSchema::MissionDBName, i, mission.id, "targetvalue", mission.targetvalue, problems);
    CheckAmount(TableSchema::MissionDBName, i, mission.id, "rewardcount", mission.rewardcount, problems);
  }
}

void CheckBots(const GameTables& tables, std::vector<std::string>& problems) {
  const auto& bots = tables.botsDB.dataList;
  for (size_t i = 0; i < bots.size(); ++i) {
    // Exactly 1 is refused as well, since it would leave no interval. The effect of MoveSpeed bots
    // is limited through the top speed in CheckUpgradeLimits instead.
    if (bots[i].botstype == BotsType::CreateSpeed && bots[i].effectvalue >= 1) {
      problems.push_back(Where(TableSchema::BotsDBName, i, bots[i].id, "effectvalue") +
                         "a launch-interval bot must take off less than the whole interval (below 1)");
    }
  }
}

}  // namespace

// The order of the calls is the order of the messages. Only levels and props must have rows; the
// other three tables may be empty, as the loops then find nothing. An empty prop table also brings
// a message for every prop id the levels list.
std::vector<std::string> ValidateTables(const GameTables& tables) {
  std::vector<std::string> problems;
  CheckHasRows(TableSchema::LevelDBName, tables.levelDB.dataList, "at least one level", problems);
  CheckHasRows(TableSchema::PropDBName, tables.propDB.dataList, "at least one prop", problems);
  CheckUniqueIds(TableSchema::LevelDBName, tables.levelDB.dataList, problems);
  CheckUniqueIds(TableSchema::PropDBName, tables.propDB.dataList, problems);
  CheckUniqueIds(TableSchema::BotsDBName, tables.botsDB.dataList, problems);
  CheckUniqueIds(TableSchema::MissionDBName, tables.missionDB.dataList, problems);
  CheckUniqueIds(TableSchema::HandBookDBName, tables.handbookDB.dataList, problems);
  CheckLevels(tables, problems);
  CheckMissions(tables, problems);
  CheckBots(tables, problems);
  return problems;
}
