/*
 * Checks the loading and validation of the five game tables, both the shipped ones and small sets
 * made here. TableFiles holds a sound set as JSON; a test edits it, writes it to a TempFolder and
 * loads that folder through Resources. The shipped tables must also meet design limits that the
 * small set does not meet, such as ten levels. The bad cases each spoil one thing in a sound set,
 * then look for the file, row and field in the message and for output tables left untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/core/BigNumber.h"
#include "game/core/tables/TableLoader.h"
#include "game/core/tables/TempFolder.h"

namespace {

using nlohmann::json;
using tables_test::TempFolder;

json Table(const char* name, json rows) {
  // nlohmann::json turns braces into an object when each element is a pair that starts with a
  // string, and into an array otherwise.
  return {{"SheetName", name}, {"WorksheetName", name}, {"dataArray", std::move(rows)}};
}

// Builds a sound level row in which only the id, props and unlock price vary. Column names must
// match the loader's spelling exactly, newpropcosstmulti included, because an unknown column fails
// the load. The two light source and unlock prices are amounts written as text, so they can carry
// a suffix such as "10K".
json Level(int id, json props, const char* unlock) {
  return {{"id", id},
          {"proparray", std::move(props)},
          {"newpropcost", 8},
          {"newpropcosstmulti", 1.2},
          {"baseincome", 2},
          {"baseincomadd", 1},
          {"incomeupcost", 30},
          {"incomeupcostmulti", 1.3},
          {"movespeed", 4},
          {"movespeedaddrate", 1},
          {"movespeedupcost", 40},
          {"movespeedupcostmulti", 1.3},
          {"movespeedmaxlevel", 10},
          {"createspeed", 0.5},
          {"createspeedaddrate", 0.1},
          {"createspeedupcost", 50},
          {"createspeedupcostmulti", 1.35},
          {"createspeedmaxlevel", 10},
          {"newlightsourcecost", "200"},
          {"newlightsourcecostaddmulti", 8},
          {"newlightsourcemaxlevel", 5},
          {"unlockcost", unlock}};
}

json Prop(int id, const char* type) {
  return {{"id", id},          {"proptype", type},        {"addvalue", 2},     {"addvalueadd", 2},
          {"multivalue", 1.3}, {"multivalueadd", 0.2},    {"fissionvalue", 0.4}, {"fissionvalueadd", 0.05}};
}

// The stage goes into the column named level. Target and reward are the same in every row, which
// the loader accepts; rising ladders are asked of the shipped tables only.
json Mission(int id, const char* type, int stage) {
  return {{"id", id}, {"missiontype", type}, {"level", stage}, {"targetvalue", "10"}, {"rewardcount", "1K"}};
}

/// A small sound set of the five tables, edited by each case before it is written.
struct TableFiles {
  // Level ids must run 1, 2 and so on without a gap, and each prop id listed here needs a row in
  // the prop table below.
  json level = Table("LevelDB", {Level(1, {1, 2, 5}, "0"), Level(2, {2, 3, 4}, "10K")});
  json prop = Table("PropDB", {Prop(1, "Add"), Prop(2, "Multi"), Prop(3, "AddMulti"), Prop(4, "ReduceMulti"),
                               Prop(5, "Scatte")});
  // The outer braces make an array and the next pair its single row.
  json bots = Table("BotsDB", {{{"id", 1}, {"botstype", "CreateSpeed"}, {"botsname", "发射间隔缩短{0}%"},
                                {"effectvalue", 0.25}, {"effectdur", 60}, {"cdtime", 300}, {"openlevel", 1}}});
  // Stages count from 1 within each mission type, so GoldCount has 1 and 2 while Level starts
  // again at 1.
  json mission = Table("MissionDB", {Mission(1, "GoldCount", 1), Mission(2, "GoldCount", 2), Mission(3, "Level", 1)});
  json handbook = Table("HandBookDB", {{{"id", 1}, {"proptype", "Add"}, {"propname", "增幅棱镜"}, {"propdesc", "加"}}});

  // Writes all five files each time, so a call after a file was spoilt by hand puts the sound text
  // back.
  void WriteTo(const TempFolder& folder) const {
    folder.Write("data/LevelDB.json", level.dump());
    folder.Write("data/PropDB.json", prop.dump());
    folder.Write("data/BotsDB.json", bots.dump());
    folder.Write("data/MissionDB.json", mission.dump());
    folder.Write("data/HandBookDB.json", handbook.dump());
  }
};

struct LoadResult {
  bool ok = false;
  std::string error;
  GameTables tables;
};

// Returns the error with the tables, so that a test can print the reason when a load it needs has
// failed.
LoadResult Load(const TempFolder& folder) {
  LoadResult result;
  result.ok = LoadGameTables(Resources(folder.path), result.tables, result.error);
  return result;
}

TEST(TableLoader, ShippedTablesLoadAndKeepEveryInvariant) {
  GameTables tables;
  std::string error;
  ASSERT_TRUE(LoadGameTables(Resources(BEAMORA_ASSET_DIR), tables, error)) << error;
  // Validation is run once more on the loaded tables, and an empty list means that no problem was
  // found.
  EXPECT_TRUE(ValidateTables(tables).empty());
  EXPECT_GE(tables.levelDB.dataList.size(), 10u);
  EXPECT_FALSE(tables.propDB.dataList.empty());
  EXPECT_FALSE(tables.botsDB.dataList.empty());
  EXPECT_FALSE(tables.missionDB.dataList.empty());
  EXPECT_FALSE(tables.handbookDB.dataList.empty());
}

// Turns table text into a number for comparing, since as plain text "9K" would sort after "10K".
BigNumber Amount(const std::string& text) {
  BigNumber value;
  BigNumber::TryParse(text, value);
  return value;
}

// What the shipped design promises the rest of the game: ten levels up to the final purchase, every
// prop kind on every level, rising prices and mission ladders, a timer and beams that stay sane.
TEST(TableLoader, ShippedDesignKeepsItsPromises) {
  GameTables tables;
  std::string error;
  ASSERT_TRUE(LoadGameTables(Resources(BEAMORA_ASSET_DIR), tables, error)) << error;
  const auto& levels = tables.levelDB.dataList;
  ASSERT_EQ(levels.size(), 10u);
  // Both maxima start at 0, so without a bot of that type the limits below are checked on the
  // level's own values.
  float strongestLaunchBot = 0;
  float fastestSpeedBot = 0;
  std::set<BotsType> botTypes;
  for (const BotsDBData& bot : tables.botsDB.dataList) {
    botTypes.insert(bot.botstype);
    if (bot.botstype == BotsType::CreateSpeed) strongestLaunchBot = std::max(strongestLaunchBot, bot.effectvalue);
    if (bot.botstype == BotsType::MoveSpeed) fastestSpeedBot = std::max(fastestSpeedBot, bot.effectvalue);
    // The name must hold {0} exactly once: the second search starts one character past the first
    // hit and must find nothing.
    const size_t placeholder = bot.botsname.find("{0}");
    EXPECT_TRUE(placeholder != std::string::npos && bot.botsname.find("{0}", placeholder + 1) == std::string::npos)
        << bot.botsname;
  }
  for (BotsType type : {BotsType::MoveSpeed, BotsType::CreateSpeed, BotsType::BaseInCome, BotsType::FinalInCome}) {
    EXPECT_TRUE(botTypes.count(type)) << ToName(type);
  }
  // One bot for any of the five prop kinds is enough, whereas the four types above are each
  // required.
  EXPECT_TRUE(botTypes.count(BotsType::Prop_Add) || botTypes.count(BotsType::Prop_Multi) ||
              botTypes.count(BotsType::Prop_AddMulti) || botTypes.count(BotsType::Prop_ReduceMulti) ||
              botTypes.count(BotsType::Prop_Scatte));

  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelDBData& level = levels[i];
    // A set counts kinds, not ids, so two props of one kind count once and a level needs all five
    // kinds.
    std::set<PropType> kinds;
    for (int id : level.proparray) {
      for (const PropDBData& prop : tables.propDB.dataList) {
        if (prop.id == id) kinds.insert(prop.proptype);
      }
    }
    EXPECT_EQ(kinds.size(), 5u) << "level " << level.id;
    // Level 1 has no added rate, so the top level adds it maxlevel - 1 times. With the row built
    // by Level() this gives 3.0 - 0.5 - 9 * 0.1 = 1.6, and a bot effect of 0.25 then leaves 1.6 *
    // 0.75 = 1.2, well above 0.3.
    const float shortest = 3.0f - level.createspeed - (level.createspeedmaxlevel - 1) * level.createspeedaddrate;
    EXPECT_GT(shortest * (1 - strongestLaunchBot), 0.3f) << "level " << level.id;
    // The speed bot's effect is added to the speed, unlike the launch bot's, which is a share
    // taken off. The row built by Level() gives 4 + 9 * 1 = 13 without a bot, and half of that is
    // 6.5, under the limit of 30.
    const float fastest = level.movespeed + (level.movespeedmaxlevel - 1) * level.movespeedaddrate + fastestSpeedBot;
    EXPECT_LE(fastest * 0.5f, 30.0f) << "level " << level.id;
    // Prices are compared from the third level on; the first two levels are not compared with each
    // other.
    if (i >= 2) {
      EXPECT_GT(Amount(level.unlockcost), Amount(levels[i - 1].unlockcost)) << "level " << level.id;
    }
  }
  EXPECT_LT(Amount(levels.back().unlockcost), Amount("800M"));

  // The pointers refer into missionDB.dataList, which must not change while the ladders are in
  // use. Rows arrive in table order, and that is stage order, because a load refuses stages out of
  // sequence.
  std::map<MissionType, std::vector<const MissionDBData*>> ladders;
  for (const MissionDBData& row : tables.missionDB.dataList) ladders[row.missiontype].push_back(&row);
  EXPECT_EQ(ladders.size(), 7u);
  for (const auto& [type, stages] : ladders) {
    EXPECT_GE(stages.size(), 8u) << ToName(type);
    for (size_t k = 1; k < stages.size(); ++k) {
      EXPECT_GT(Amount(stages[k]->targetvalue), Amount(stages[k - 1]->targetvalue)) << ToName(type) << " " << k;
      EXPECT_GT(Amount(stages[k]->rewardcount), Amount(stages[k - 1]->rewardcount)) << ToName(type) << " " << k;
    }
  }
  std::set<PropType> described;
  for (const HandBookDBData& entry : tables.handbookDB.dataList) described.insert(entry.proptype);
  EXPECT_EQ(described.size(), 5u);
  // Five kinds in five rows means one entry for each kind and no kind described twice.
  EXPECT_EQ(tables.handbookDB.dataList.size(), 5u);
}

TEST(TableLoader, ReadsEveryColumnIntoItsField) {
  TempFolder folder;
  TableFiles files;
  files.WriteTo(folder);
  const LoadResult loaded = Load(folder);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  // Rows are reached by position, so at(1) is the second row, with id 2.
  const LevelDBData& level = loaded.tables.levelDB.dataList.at(1);
  EXPECT_EQ(level.id, 2);
  EXPECT_EQ(level.proparray, (std::vector<int>{2, 3, 4}));
  EXPECT_FLOAT_EQ(level.newpropcosstmulti, 1.2f);
  EXPECT_EQ(level.createspeedmaxlevel, 10);
  EXPECT_EQ(level.newlightsourcecost, "200");
  EXPECT_EQ(level.unlockcost, "10K");
  EXPECT_EQ(loaded.tables.levelDB.SheetName, "LevelDB");
  EXPECT_EQ(loaded.tables.propDB.dataList.at(4).proptype, PropType::Scatte);
  EXPECT_FLOAT_EQ(loaded.tables.propDB.dataList.at(4).fissionvalueadd, 0.05f);
  EXPECT_EQ(loaded.tables.botsDB.dataList.at(0).botstype, BotsType::CreateSpeed);
  // Text beyond ASCII must come through the JSON file unchanged, placeholder included.
  EXPECT_EQ(loaded.tables.botsDB.dataList.at(0).botsname, "发射间隔缩短{0}%");
  EXPECT_EQ(loaded.tables.missionDB.dataList.at(2).missiontype, MissionType::Level);
  EXPECT_EQ(loaded.tables.handbookDB.dataList.at(0).propname, "增幅棱镜");
}

// Bots, missions and the handbook may be left out of a build; levels and props may not (see
// the bad cases).
TEST(TableLoader, TablesTheGameNeedsNoRowsOfMayBeEmpty) {
  TempFolder folder;
  TableFiles files;
  files.WriteTo(folder);
  // Two ways of having no rows are tried: these files lack dataArray altogether, while the
  // handbook's has an empty one.
  for (const char* name : {"BotsDB", "MissionDB"}) {
    folder.Write(std::string("data/") + name + ".json", R"({"SheetName": "", "WorksheetName": ""})");
  }
  folder.Write("data/HandBookDB.json", R"({"dataArray": []})");
  const LoadResult loaded = Load(folder);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_TRUE(loaded.tables.botsDB.dataList.empty());
  EXPECT_TRUE(loaded.tables.missionDB.dataList.empty());
  EXPECT_TRUE(loaded.tables.handbookDB.dataList.empty());
}

TEST(TableLoader, TwoRowsWithOneIdStayInTableOrderAndAreReported) {
  TempFolder folder;
  TableFiles files;
  // The second prop row takes the first one's id. Both levels still list prop 2, which now has no
  // row, so more than one problem can be reported.
  files.prop["dataArray"][1]["id"] = 1;
  files.prop["dataArray"][1]["proptype"] = "Multi";
  files.WriteTo(folder);
  GameTables tables;
  const Resources assets(folder.path);
  // Reading and validating run apart here, because a failed LoadGameTables hands out no tables to
  // look at. Reading must accept the doubled id and keep both rows; only validation objects to it.
  ASSERT_TRUE(ReadGameTables([&](const std::string& p) { return assets.LoadText(p); }, tables).empty());
  ASSERT_EQ(tables.propDB.dataList.size(), 5u);
  EXPECT_EQ(tables.propDB.dataList[0].proptype, PropType::Add);
  EXPECT_EQ(tables.propDB.dataList[1].proptype, PropType::Multi);
  const std::vector<std::string> problems = ValidateTables(tables);
  ASSERT_FALSE(problems.empty());
  // The message names the later row and points back to the earlier one, both counted from 1. It
  // must also come first in the list.
  EXPECT_NE(problems[0].find("data/PropDB.json row 2 (id 1), field id"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("row 1"), std::string::npos) << problems[0];
}

// One way to spoil a sound set. The function gets the tables in memory, to edit and write again,
// and the folder, to remove or overwrite a file directly.
struct BadCase {
  const char* name;
  std::function<void(TableFiles&, const TempFolder&)> spoil;  // runs after the sound set is written
  std::vector<std::string> mentions;                          // all must appear in the message
};

// Applies the edit in memory and writes the whole set again; without the second step the loader
// would still see the sound files.
void Rewrite(TableFiles& files, const TempFolder& folder, const std::function<void(TableFiles&)>& edit) {
  edit(files);
  files.WriteTo(folder);
}

const std::vector<BadCase>& BadCases() {
  // The cases run from unreadable files through wrong types, names and ranges to links between
  // rows. 3e9 is a whole number but above the 2,147,483,647 a 32-bit int can hold, and 1e300 fits
  // a double but no float. In the last case, by the formula used for the shipped levels, 30 launch
  // levels give 3.0 - 0.5 - 29 * 0.1 = -0.4, an interval below zero.
  static const std::vector<BadCase> cases = {
      {"missing file",
       [](TableFiles&, const TempFolder& f) { std::filesystem::remove(f.path / "data/BotsDB.json"); },
       {"data/BotsDB.json", "missing"}},
      {"bad JSON", [](TableFiles&, const TempFolder& f) { f.Write("data/PropDB.json", R"({"dataArray": [)"); },
       {"data/PropDB.json", "not valid JSON"}},
      {"nested too deep",
       [](TableFiles&, const TempFolder& f) {
         // The brackets balance, so depth is the only thing wrong, and it must be refused at the
         // limit of 64 levels.
         f.Write("data/HandBookDB.json", R"({"dataArray": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       {"data/HandBookDB.json", "nested deeper than 64 levels"}},
      {"text where a number belongs",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][0]["newpropcost"] = "ten"; }); },
       {"data/LevelDB.json row 1 (id 1), field newpropcost", "expected a number"}},
      {"fraction where a whole number belongs",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.bots["dataArray"][0]["cdtime"] = 2.5; }); },
       {"data/BotsDB.json row 1 (id 1), field cdtime", "whole number"}},
      {"unknown enum name",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.prop["dataArray"][4]["proptype"] = "Scatter"; }); },
       {"data/PropDB.json row 5 (id 5), field proptype", "\"Scatter\" is not a member of PropType"}},
      {"misspelt column",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.mission["dataArray"][1]["levle"] = 2; }); },
       {"data/MissionDB.json row 2 (id 2), field levle", "not a column"}},
      {"unreadable amount",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][1]["unlockcost"] = "lots"; }); },
       {"data/LevelDB.json row 2 (id 2), field unlockcost", "\"lots\" is not an amount"}},
      {"number beyond any double",
       [](TableFiles& t, const TempFolder& f) {
         // A json value cannot hold 7e777, so a marker goes in first and is swapped in the
         // finished text. The 6 characters replaced are HUGE and its two quotes, which leaves a
         // bare number. The expected message counts dataArray from 0, unlike the row numbers in
         // the other cases.
         t.level["dataArray"][1]["baseincome"] = "HUGE";
         std::string text = t.level.dump();
         text.replace(text.find("\"HUGE\""), 6, "7e777");
         f.Write("data/LevelDB.json", text);
       },
       {"data/LevelDB.json, field dataArray[1].baseincome", "out of range"}},
      {"whole number beyond its field",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.bots["dataArray"][0]["cdtime"] = 3e9; }); },
       {"data/BotsDB.json row 1 (id 1), field cdtime", "out of range"}},
      {"number beyond its field",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.prop["dataArray"][0]["addvalue"] = 1e300; }); },
       {"data/PropDB.json row 1 (id 1), field addvalue", "out of range"}},
      {"gap in level ids",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][1]["id"] = 3; }); },
       {"data/LevelDB.json row 2 (id 3), field id", "expected 2"}},
      {"mission stages out of order",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.mission["dataArray"][1]["level"] = 3; }); },
       {"data/MissionDB.json row 2 (id 2), field level", "GoldCount", "expected 2"}},
      {"prop id without a row",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][0]["proparray"] = {1, 99}; }); },
       {"data/LevelDB.json row 1 (id 1), field proparray", "prop id 99"}},
      {"no levels",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"] = json::array(); }); },
       {"data/LevelDB.json", "no rows", "level"}},
      {"no props",
       [](TableFiles&, const TempFolder& f) { f.Write("data/PropDB.json", R"({"SheetName": "PropDB"})"); },
       {"data/PropDB.json", "no rows", "prop"}},
      {"empty prop list",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][0]["proparray"] = json::array(); }); },
       {"data/LevelDB.json row 1 (id 1), field proparray", "empty"}},
      {"only split props to buy",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][1]["proparray"] = {5, 5}; }); },
       {"data/LevelDB.json row 2 (id 2), field proparray", "only Scatte"}},
      {"launch interval reaching zero",
       [](TableFiles& t, const TempFolder& f) { Rewrite(t, f, [](TableFiles& x) { x.level["dataArray"][0]["createspeedmaxlevel"] = 30; }); },
       {"data/LevelDB.json row 1 (id 1), field createspeedmaxlevel", "launch interval"}},
  };
  return cases;
}

TEST(TableLoader, BadTablesFailNamingFileRowAndField) {
  for (const BadCase& bad : BadCases()) {
    SCOPED_TRACE(bad.name);
    // Each case gets its own folder and sound set, so the damage of one cannot reach the next.
    TempFolder folder;
    TableFiles files;
    files.WriteTo(folder);
    bad.spoil(files, folder);
    GameTables tables;
    // Seven blank rows act as a marker: the set written here has at most two levels, so any other
    // size afterwards shows that a failed load wrote to the output.
    tables.levelDB.dataList.resize(7);
    std::string error;
    EXPECT_FALSE(LoadGameTables(Resources(folder.path), tables, error));
    for (const std::string& mention : bad.mentions) EXPECT_NE(error.find(mention), std::string::npos) << error;
    EXPECT_EQ(tables.levelDB.dataList.size(), 7u) << "a failed load must leave the tables as they were";
  }
}

}  // namespace
