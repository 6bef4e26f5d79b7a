#pragma once
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/tables/TableRows.h"

/// The columns of the five game tables: name as stored in the assets and spreadsheets, what a
/// cell holds, and the row field it fills. Loading, validation and the spreadsheet import all
/// read these lists, so a column is described in one place only.
enum class ColumnKind {
  Int,              ///< whole number
  Float,            ///< any number
  Text,             ///< free text
  Amount,           ///< BigNumber text ("1.5K", "800M")
  IdList,           ///< list of prop ids
  PropTypeName,     ///< member name of PropType
  BotsTypeName,     ///< member name of BotsType
  MissionTypeName,  ///< member name of MissionType
};

template <class Row>
struct TableColumn {
  std::string_view name;
  ColumnKind kind;
  std::variant<int Row::*, float Row::*, std::string Row::*, std::vector<int> Row::*, PropType Row::*,
               BotsType Row::*, MissionType Row::*>
      field;
};

namespace TableSchema {

inline constexpr std::string_view LevelDBName = "LevelDB";
inline constexpr std::string_view PropDBName = "PropDB";
inline constexpr std::string_view BotsDBName = "BotsDB";
inline constexpr std::string_view MissionDBName = "MissionDB";
inline constexpr std::string_view HandBookDBName = "HandBookDB";
/// The table names in load order.
inline constexpr std::array<std::string_view, 5> TableNames{LevelDBName, PropDBName, BotsDBName, MissionDBName,
                                                            HandBookDBName};

/// Asset path of a table below assets/: "data/LevelDB.json".
inline std::string AssetPath(std::string_view tableName) { return "data/" + std::string(tableName) + ".json"; }

inline constexpr std::array<TableColumn<LevelDBData>, 22> LevelColumns{{
    {"id", ColumnKind::Int, &LevelDBData::id},
    {"proparray", ColumnKind::IdList, &LevelDBData::proparray},
    {"newpropcost", ColumnKind::Float, &LevelDBData::newpropcost},
    {"newpropcosstmulti", ColumnKind::Float, &LevelDBData::newpropcosstmulti},
    {"baseincome", ColumnKind::Float, &LevelDBData::baseincome},
    {"baseincomadd", ColumnKind::Float, &LevelDBData::baseincomadd},
    {"incomeupcost", ColumnKind::Float, &LevelDBData::incomeupcost},
    {"incomeupcostmulti", ColumnKind::Float, &LevelDBData::incomeupcostmulti},
    {"movespeed", ColumnKind::Float, &LevelDBData::movespeed},
    {"movespeedaddrate", ColumnKind::Float, &LevelDBData::movespeedaddrate},
    {"movespeedupcost", ColumnKind::Float, &LevelDBData::movespeedupcost},
    {"movespeedupcostmulti", ColumnKind::Float, &LevelDBData::movespeedupcostmulti},
    {"movespeedmaxlevel", ColumnKind::Int, &LevelDBData::movespeedmaxlevel},
    {"createspeed", ColumnKind::Float, &LevelDBData::createspeed},
    {"createspeedaddrate", ColumnKind::Float, &LevelDBData::createspeedaddrate},
    {"createspeedupcost", ColumnKind::Float, &LevelDBData::createspeedupcost},
    {"createspeedupcostmulti", ColumnKind::Float, &LevelDBData::createspeedupcostmulti},
    {"createspeedmaxlevel", ColumnKind::Int, &LevelDBData::createspeedmaxlevel},
    {"newlightsourcecost", ColumnKind::Amount, &LevelDBData::newlightsourcecost},
    {"newlightsourcecostaddmulti", ColumnKind::Float, &LevelDBData::newlightsourcecostaddmulti},
    {"newlightsourcemaxlevel", ColumnKind::Int, &LevelDBData::newlightsourcemaxlevel},
    {"unlockcost", ColumnKind::Amount, &LevelDBData::unlockcost},
}};

inline constexpr std::array<TableColumn<PropDBData>, 8> PropColumns{{
    {"id", ColumnKind::Int, &PropDBData::id},
    {"proptype", ColumnKind::PropTypeName, &PropDBData::proptype},
    {"addvalue", ColumnKind::Float, &PropDBData::addvalue},
    {"addvalueadd", ColumnKind::Float, &PropDBData::addvalueadd},
    {"multivalue", ColumnKind::Float, &PropDBData::multivalue},
    {"multivalueadd", ColumnKind::Float, &PropDBData::multivalueadd},
    {"fissionvalue", ColumnKind::Float, &PropDBData::fissionvalue},
    {"fissionvalueadd", ColumnKind::Float, &PropDBData::fissionvalueadd},
}};

inline constexpr std::array<TableColumn<BotsDBData>, 7> BotsColumns{{
    {"id", ColumnKind::Int, &BotsDBData::id},
    {"botstype", ColumnKind::BotsTypeName, &BotsDBData::botstype},
    {"botsname", ColumnKind::Text, &BotsDBData::botsname},
    {"effectvalue", ColumnKind::Float, &BotsDBData::effectvalue},
    {"effectdur", ColumnKind::Int, &BotsDBData::effectdur},
    {"cdtime", ColumnKind::Int, &BotsDBData::cdtime},
    {"openlevel", ColumnKind::Int, &BotsDBData::openlevel},
}};

inline constexpr std::array<TableColumn<MissionDBData>, 5> MissionColumns{{
    {"id", ColumnKind::Int, &MissionDBData::id},
    {"missiontype", ColumnKind::MissionTypeName, &MissionDBData::missiontype},
    {"level", ColumnKind::Int, &MissionDBData::level},
    {"targetvalue", ColumnKind::Amount, &MissionDBData::targetvalue},
    {"rewardcount", ColumnKind::Amount, &MissionDBData::rewardcount},
}};

inline constexpr std::array<TableColumn<HandBookDBData>, 4> HandBookColumns{{
    {"id", ColumnKind::Int, &HandBookDBData::id},
    {"proptype", ColumnKind::PropTypeName, &HandBookDBData::proptype},
    {"propname", ColumnKind::Text, &HandBookDBData::propname},
    {"propdesc", ColumnKind::Text, &HandBookDBData::propdesc},
}};

struct ColumnInfo {
  std::string_view name;
  ColumnKind kind;
};

/// Column names and kinds of a table by name, in column order; empty for an unknown name.
std::vector<ColumnInfo> ColumnsOf(std::string_view tableName);

/// True when `name` is a member of the enumeration a column of that kind holds.
bool IsEnumMember(ColumnKind kind, std::string_view name);

/// Name of the enumeration a column of that kind holds ("PropType"); empty for other kinds.
std::string_view EnumTypeName(ColumnKind kind);

}  // namespace TableSchema
