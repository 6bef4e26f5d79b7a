/*
 * Runs the CSV import on small sheets in temporary folders and checks what it leaves behind.
 * WriteSheets lays down a full set of sound sheets. The first test imports them, loads the result
 * with the game's own loader and validates it; the second spoils one sheet at a time and expects
 * messages naming the place and no change to the assets. The last test validates the shipped
 * assets without importing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"
#include "game/core/tables/TempFolder.h"
#include "tools/tables/TableImport.h"

namespace {

using tables_test::TempFolder;

// Shared by the sound sheet and the LevelDB cases. The names are spelled as the row's fields are,
// newpropcosstmulti included, a record needs 22 cells to match, and the final line break lets
// records be appended directly.
const std::string kLevelHeader =
    "id,proparray,newpropcost,newpropcosstmulti,baseincome,baseincomadd,incomeupcost,incomeupcostmulti,movespeed,"
    "movespeedaddrate,movespeedupcost,movespeedupcostmulti,movespeedmaxlevel,createspeed,createspeedaddrate,"
    "createspeedupcost,createspeedupcostmulti,createspeedmaxlevel,newlightsourcecost,newlightsourcecostaddmulti,"
    "newlightsourcemaxlevel,unlockcost\n";

/// Sound sheets as a spreadsheet saves them: a byte-order mark, CRLF line ends, quoted cells with
/// commas, doubled quotes and a line break, prop lists with either separator.
void WriteSheets(const TempFolder& csv) {
  // A reader that kept the byte-order mark would not recognize the first column as id. The list
  // 1;2;5 can stand without quotes, while 2,3,4 needs them to remain one cell.
  csv.Write("LevelDB.csv", "\xEF\xBB\xBF" + kLevelHeader +
                               "1,1;2;5,8,1.2,2,1,30,1.3,4,1,40,1.3,10,0.5,0.1,50,1.35,10,200,8,5,0\n"
                               "2,\"2,3,4\",16,1.25,4,2,60,1.3,4,1,80,1.3,10,0.5,0.1,100,1.35,10,1.5K,8,5,10K\n");
  csv.Write("PropDB.csv",
            "id,proptype,addvalue,addvalueadd,multivalue,multivalueadd,fissionvalue,fissionvalueadd\r\n"
            "1,Add,2,2,0,0,0,0\r\n2,Multi,0,0,1.3,0.2,0,0\r\n3,AddMulti,1,1,1.15,0.15,0,0\r\n"
            "4,ReduceMulti,-4,1,1.6,0.3,0,0\r\n5,Scatte,0,0,0,0,0.4,0.05\r\n");
  csv.Write("BotsDB.csv",
            "id,botstype,botsname,effectvalue,effectdur,cdtime,openlevel\n"
            "1,CreateSpeed,发射间隔缩短{0}%,0.25,60,300,1\n");
  csv.Write("MissionDB.csv",
            "id,missiontype,level,targetvalue,rewardcount\n1,GoldCount,1,100,50\n2,GoldCount,2,1K,200\n");
  // One record over two lines: the line break lies inside quotes and belongs to the cell, and each
  // doubled quote stands for a single one.
  csv.Write("HandBookDB.csv",
            "id,proptype,propname,propdesc\n"
            "1,Scatte,分光棱镜,\"把光线\"\"一分为三\"\",\n越升级越亮\"\n");
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty
// text, which differs from the "old" expected below.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(TableImport, CsvSheetsBecomeAssetsTheGameLoads) {
  TempFolder csv;
  TempFolder assets;
  WriteSheets(csv);
  const std::vector<std::string> problems = TableTool::ImportTables(csv.path, assets.path);
  ASSERT_TRUE(problems.empty()) << Joined(problems);

  GameTables tables;
  std::string error;
  ASSERT_TRUE(LoadGameTables(Resources(assets.path), tables, error)) << error;
  ASSERT_EQ(tables.levelDB.dataList.size(), 2u);
  EXPECT_EQ(tables.levelDB.dataList[0].proparray, (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(tables.levelDB.dataList[1].proparray, (std::vector<int>{2, 3, 4}));
  EXPECT_FLOAT_EQ(tables.levelDB.dataList[1].newpropcosstmulti, 1.25f);
  // Amounts stay text in the assets, suffix included; they are not turned into numbers by the
  // import.
  EXPECT_EQ(tables.levelDB.dataList[1].newlightsourcecost, "1.5K");
  EXPECT_EQ(tables.levelDB.SheetName, "LevelDB");
  EXPECT_EQ(tables.propDB.dataList[3].proptype, PropType::ReduceMulti);
  EXPECT_FLOAT_EQ(tables.propDB.dataList[3].addvalue, -4.0f);
  EXPECT_EQ(tables.botsDB.dataList[0].botsname, "发射间隔缩短{0}%");
  EXPECT_EQ(tables.missionDB.dataList[1].targetvalue, "1K");
  EXPECT_EQ(tables.handbookDB.dataList[0].propdesc, "把光线\"一分为三\",\n越升级越亮");
  EXPECT_TRUE(TableTool::ValidateAssets(assets.path).empty());
}

TEST(TableImport, BadSheetsWriteNothingAndNameTheCell) {
  struct Case {
    const char* name;
    const char* file;
    std::string text;
    // Fragments that must all occur in the joined messages; the wording around them is free.
    std::vector<std::string> mentions;
  };
  // Sheet rows count the header as row 1, so the first record is row 2, "abc" in the second record
  // is row 3, and a missing column is reported at row 1. The broken invariant is reported against
  // the JSON table instead, where the first record is row 1; there the mission's only stage has
  // level 2.
  const std::vector<Case> cases = {
      {"text in a number column", "LevelDB.csv",
       kLevelHeader + "1,1,8,1.2,2,1,30,1.3,4,1,40,1.3,10,0.5,0.1,50,1.35,10,200,8,5,0\n"
                      "2,2,abc,1.25,4,2,60,1.3,4,1,80,1.3,10,0.5,0.1,100,1.35,10,1.5K,8,5,10K\n",
       {"LevelDB.csv row 3, column newpropcost", "\"abc\""}},
      {"unknown type name", "PropDB.csv",
       "id,proptype,addvalue,addvalueadd,multivalue,multivalueadd,fissionvalue,fissionvalueadd\n1,Adder,2,2,0,0,0,0\n",
       {"PropDB.csv row 2, column proptype", "\"Adder\" is not a member of PropType"}},
      {"unreadable amount", "MissionDB.csv", "id,missiontype,level,targetvalue,rewardcount\n1,GoldCount,1,1Q,50\n",
       {"MissionDB.csv row 2, column targetvalue"}},
      {"bad prop list", "LevelDB.csv",
       kLevelHeader + "1,1;x,8,1.2,2,1,30,1.3,4,1,40,1.3,10,0.5,0.1,50,1.35,10,200,8,5,0\n",
       {"LevelDB.csv row 2, column proparray"}},
      {"missing column", "BotsDB.csv", "id,botstype,botsname,effectvalue,effectdur,cdtime\n1,MoveSpeed,x,1,1,1\n",
       {"BotsDB.csv row 1, column openlevel", "missing"}},
      {"short record", "BotsDB.csv", "id,botstype,botsname,effectvalue,effectdur,cdtime,openlevel\n1,MoveSpeed,x\n",
       {"BotsDB.csv row 2", "3 cells"}},
      {"unclosed quote", "HandBookDB.csv", "id,proptype,propname,propdesc\n1,Add,\"name,desc\n",
       {"HandBookDB.csv row 2", "never closed"}},
      {"stray quote", "HandBookDB.csv", "id,proptype,propname,propdesc\n1,Add,na\"me,desc\n",
       {"HandBookDB.csv row 2", "quote"}},
      {"broken invariant", "MissionDB.csv", "id,missiontype,level,targetvalue,rewardcount\n1,GoldCount,2,1,1\n",
       {"data/MissionDB.json row 1 (id 1), field level"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder csv;
    TempFolder assets;
    // The full sound set goes down first and one sheet is then overwritten, so the problem can
    // come only from that sheet.
    WriteSheets(csv);
    csv.Write(c.file, c.text);
    // Plays the part of an earlier import. In the MissionDB case the level and prop sheets are
    // both sound, yet neither may be written: the import has to check everything before it touches
    // the folder.
    assets.Write("data/LevelDB.json", "old");
    const std::string problems = Joined(TableTool::ImportTables(csv.path, assets.path));
    for (const std::string& mention : c.mentions) EXPECT_NE(problems.find(mention), std::string::npos) << problems;
    EXPECT_EQ(ReadText(assets.path / "data/LevelDB.json"), "old");
    EXPECT_FALSE(std::filesystem::exists(assets.path / "data/PropDB.json"));
  }
}

TEST(TableImport, ShippedAssetsValidate) {
  const std::vector<std::string> problems = TableTool::ValidateAssets(BEAMORA_ASSET_DIR);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
