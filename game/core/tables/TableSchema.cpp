/*
 * Answers questions about columns by table name or column kind, for callers that do not have the
 * row type at hand.
 */
#include "game/core/tables/TableSchema.h"

namespace TableSchema {

namespace {

// Leaves out the field pointer, whose type depends on Row, so that every table gives the same
// result type. The copied names are views of string literals and stay valid after the call.
template <class Row, size_t N>
std::vector<ColumnInfo> Infos(const std::array<TableColumn<Row>, N>& columns) {
  std::vector<ColumnInfo> infos;
  infos.reserve(N);
  for (const TableColumn<Row>& column : columns) infos.push_back({column.name, column.kind});
  return infos;
}

}  // namespace

std::vector<ColumnInfo> ColumnsOf(std::string_view tableName) {
  // Names must match exactly, case included: "leveldb" falls through to the empty list.
  if (tableName == LevelDBName) return Infos(LevelColumns);
  if (tableName == PropDBName) return Infos(PropColumns);
  if (tableName == BotsDBName) return Infos(BotsColumns);
  if (tableName == MissionDBName) return Infos(MissionColumns);
  if (tableName == HandBookDBName) return Infos(HandBookColumns);
  return {};
}

bool IsEnumMember(ColumnKind kind, std::string_view name) {
  switch (kind) {
    case ColumnKind::PropTypeName: return EnumFromName<PropType>(name).has_value();
    case ColumnKind::BotsTypeName: return EnumFromName<BotsType>(name).has_value();
    case ColumnKind::MissionTypeName: return EnumFromName<MissionType>(name).has_value();
    // Kinds without an enumeration refuse every name, so false alone does not mean a misspelled
    // member.
    default: return false;
  }
}

std::string_view EnumTypeName(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::PropTypeName: return "PropType";
    case ColumnKind::BotsTypeName: return "BotsType";
    case ColumnKind::MissionTypeName: return "MissionType";
    default: return {};
  }
}

}  // namespace TableSchema
