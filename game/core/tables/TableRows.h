/*
 * Holds the cells of the five game tables as plain structs, one type per table, each kept in a
 * DataTable. The fields are public because the column lists in TableSchema reach them through
 * member pointers, so a renamed or retyped field has to change there too. OnLoaded copies the
 * stored rows into dataList, and ValidateTables judges that copy alone. Fields start at zero,
 * empty or a fixed enum member, so a cell that was never filled looks like a real value.
 */
#pragma once
#include <string>
#include <vector>

#include "game/core/GameEnums.h"

/// Read-only rows of the five game tables, loaded from assets/data/*.json.

struct LevelDBData {
  // Levels must be numbered 1, 2, 3, ... in table order; CheckLevels reports a break in the chain.
  int id = 0;
  // Ids of PropDB rows. Validation wants at least one id, a row for each, and at least one prop
  // that is not Scatte.
  std::vector<int> proparray;
  float newpropcost = 0;
  float newpropcosstmulti = 0;
  float baseincome = 0;
  float baseincomadd = 0;
  float incomeupcost = 0;
  float incomeupcostmulti = 0;
  // A factor on UConst::Value_BaseMoveSpeed, not a speed in itself. Each level above the first
  // adds movespeedaddrate to the factor.
  float movespeed = 0;
  float movespeedaddrate = 0;
  float movespeedupcost = 0;
  float movespeedupcostmulti = 0;
  // Counts the starting level, so 1 means no upgrade steps; validation treats lower values as 1.
  int movespeedmaxlevel = 0;
  // Taken off UConst::Value_BaseCreateSpeed, so a larger value gives a shorter launch interval.
  float createspeed = 0;
  float createspeedaddrate = 0;
  float createspeedupcost = 0;
  float createspeedupcostmulti = 0;
  int createspeedmaxlevel = 0;
  std::string newlightsourcecost;  ///< amount text
  float newlightsourcecostaddmulti = 0;
  int newlightsourcemaxlevel = 0;
  std::string unlockcost;  ///< amount text

  int Id() const { return id; }
  // Refers to the row's own list without copying it, so the result is valid only while the row
  // exists.
  const std::vector<int>& Proparray() const { return proparray; }
  float Newpropcost() const { return newpropcost; }
  float Newpropcosstmulti() const { return newpropcosstmulti; }
  float Baseincome() const { return baseincome; }
  float Baseincomadd() const { return baseincomadd; }
  float Incomeupcost() const { return incomeupcost; }
  float Incomeupcostmulti() const { return incomeupcostmulti; }
  float Movespeed() const { return movespeed; }
  float Movespeedaddrate() const { return movespeedaddrate; }
  float Movespeedupcost() const { return movespeedupcost; }
  float Movespeedupcostmulti() const { return movespeedupcostmulti; }
  int Movespeedmaxlevel() const { return movespeedmaxlevel; }
  float Createspeed() const { return createspeed; }
  float Createspeedaddrate() const { return createspeedaddrate; }
  float Createspeedupcost() const { return createspeedupcost; }
  float Createspeedupcostmulti() const { return createspeedupcostmulti; }
  int Createspeedmaxlevel() const { return createspeedmaxlevel; }
  const std::string& Newlightsourcecost() const { return newlightsourcecost; }
  float Newlightsourcecostaddmulti() const { return newlightsourcecostaddmulti; }
  int Newlightsourcemaxlevel() const { return newlightsourcemaxlevel; }
  const std::string& Unlockcost() const { return unlockcost; }
};

// Levels name these rows by id in their proparray, so changing or removing an id here breaks the
// levels that list it.
struct PropDBData {
  int id = 0;
  PropType proptype = PropType::Add;
  float addvalue = 0;
  float addvalueadd = 0;
  float multivalue = 0;
  float multivalueadd = 0;
  float fissionvalue = 0;
  float fissionvalueadd = 0;

  int Id() const { return id; }
  PropType PROPTYPE() const { return proptype; }
  float Addvalue() const { return addvalue; }
  float Addvalueadd() const { return addvalueadd; }
  float Multivalue() const { return multivalue; }
  float Multivalueadd() const { return multivalueadd; }
  float Fissionvalue() const { return fissionvalue; }
  float Fissionvalueadd() const { return fissionvalueadd; }
};

struct BotsDBData {
  int id = 0;
  BotsType botstype = BotsType::MoveSpeed;
  std::string botsname;  ///< format with one {0} for the effect value
  // Its meaning depends on botstype: for MoveSpeed it is added to the level's speed factor, for
  // CreateSpeed it must stay below 1, the whole launch interval.
  float effectvalue = 0;
  int effectdur = 0;  ///< seconds
  int cdtime = 0;     ///< seconds
  int openlevel = 0;

  int Id() const { return id; }
  BotsType BOTSTYPE() const { return botstype; }
  const std::string& Botsname() const { return botsname; }
  float Effectvalue() const { return effectvalue; }
  int Effectdur() const { return effectdur; }
  int Cdtime() const { return cdtime; }
  int Openlevel() const { return openlevel; }
};

struct MissionDBData {
  int id = 0;
  MissionType missiontype = MissionType::NewPropCount;
  // Stage within its own missiontype: each type counts 1, 2, 3, ... separately, in table order.
  int level = 0;
  std::string targetvalue;  ///< amount text
  std::string rewardcount;  ///< amount text

  int Id() const { return id; }
  MissionType MISSIONTYPE() const { return missiontype; }
  int Level() const { return level; }
  const std::string& Targetvalue() const { return targetvalue; }
  const std::string& Rewardcount() const { return rewardcount; }
};

struct HandBookDBData {
  int id = 0;
  PropType proptype = PropType::Add;
  std::string propname;
  std::string propdesc;

  int Id() const { return id; }
  PropType PROPTYPE() const { return proptype; }
  const std::string& Propname() const { return propname; }
  const std::string& Propdesc() const { return propdesc; }
};

/// A table asset: the stored rows and the list every reader uses, in table order.
template <class Row>
struct DataTable {
  std::string SheetName;
  std::string WorksheetName;
  std::vector<Row> dataArray;
  // A second copy, not a view: a change to dataArray shows here only after OnLoaded runs again,
  // and that call can leave references to earlier rows dangling.
  std::vector<Row> dataList;

  /// Builds dataList from dataArray, row by row.
  void OnLoaded() { dataList = dataArray; }
};

struct LevelDB : DataTable<LevelDBData> {};
struct PropDB : DataTable<PropDBData> {};
struct BotsDB : DataTable<BotsDBData> {};
struct MissionDB : DataTable<MissionDBData> {};
struct HandBookDB : DataTable<HandBookDBData> {};
