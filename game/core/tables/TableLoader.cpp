#include "game/core/tables/TableLoader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/tables/TableSchema.h"

namespace {

using nlohmann::json;

std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::string: return "text";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a number with a fraction";
    case json::value_t::boolean: return "true/false";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    case json::value_t::null: return "null";
    default: return "nothing readable";
  }
}

bool ReadWholeNumber(const json& cell, int& out) {
  if (!cell.is_number()) return false;
  const double value = cell.get<double>();
  if (cell.is_number_float() && std::floor(value) != value) return false;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = cell.is_number_float() ? static_cast<int>(value) : static_cast<int>(cell.get<int64_t>());
  return true;
}

/// Stores one cell in its row field; returns what is wrong with it, empty when it fit.
template <class Row>
std::string ReadCell(const json& cell, const TableColumn<Row>& column, Row& row) {
  return std::visit(
      [&](auto member) -> std::string {
        auto& field = row.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, int>) {
          if (!ReadWholeNumber(cell, field)) return "expected a whole number, found " + Describe(cell);
        } else if constexpr (std::is_same_v<Field, float>) {
          if (!cell.is_number()) return "expected a number, found " + Describe(cell);
          field = static_cast<float>(cell.get<double>());
        } else if constexpr (std::is_same_v<Field, std::string>) {
          if (!cell.is_string()) return "expected text, found " + Describe(cell);
          field = cell.get<std::string>();
        } else if constexpr (std::is_same_v<Field, std::vector<int>>) {
          if (!cell.is_array()) return "expected a list of prop ids, found " + Describe(cell);
          field.clear();
          for (const json& item : cell) {
            int id = 0;
            if (!ReadWholeNumber(item, id)) return "expected a list of prop ids, found " + Describe(item) + " in it";
            field.push_back(id);
          }
        } else {
          const std::string typeName(TableSchema::EnumTypeName(column.kind));
          if (!cell.is_string()) return "expected a " + typeName + " member name, found " + Describe(cell);
          const auto value = EnumFromName<Field>(cell.get<std::string>());
          if (!value) return "\"" + cell.get<std::string>() + "\" is not a member of " + typeName;
          field = *value;
        }
        return {};
      },
      column.field);
}

std::string RowLabel(const std::string& file, size_t rowNumber, const json& row) {
  int id = 0;
  const auto found = row.is_object() ? row.find("id") : row.end();
  const bool known = row.is_object() && found != row.end() && ReadWholeNumber(*found, id);
  return file + " row " + std::to_string(rowNumber) + " (id " + (known ? std::to_string(id) : "?") + ")";
}

template <class Row, size_t N>
Row ReadRow(const json& item, const std::array<TableColumn<Row>, N>& columns, const std::string& label,
            std::string_view tableName, std::vector<std::string>& problems) {
  Row row;
  if (!item.is_object()) {
    problems.push_back(label + ": expected an object, found " + Describe(item));
    return row;
  }
  for (const auto& [key, cell] : item.items()) {
    const TableColumn<Row>* column = nullptr;
    for (const TableColumn<Row>& candidate : columns) {
      if (candidate.name == key) column = &candidate;
    }
    if (!column) {
      problems.push_back(label + ", field " + key + ": not a column of " + std::string(tableName));
      continue;
    }
    if (std::string problem = ReadCell(cell, *column, row); !problem.empty()) {
      problems.push_back(label + ", field " + key + ": " + problem);
    }
  }
  return row;
}

/// Parses a table file; none (with a message) when it is not JSON.
std::optional<json> ParseTable(const std::string& file, const std::string& text, std::vector<std::string>& problems) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    if (const size_t cut = what.find("] "); cut != std::string::npos) what.erase(0, cut + 2);
    problems.push_back(file + ": not valid JSON (" + what + ")");
    return std::nullopt;
  }
}

void ReadHeaderText(const json& document, const char* key, std::string& out, const std::string& file,
                    std::vector<std::string>& problems) {
  const auto found = document.find(key);
  if (found == document.end() || found->is_null()) return;
  if (!found->is_string()) {
    problems.push_back(file + ", field " + key + ": expected text, found " + Describe(*found));
    return;
  }
  out = found->get<std::string>();
}

template <class Row, size_t N>
void ReadTable(const TableTextSource& source, std::string_view tableName,
               const std::array<TableColumn<Row>, N>& columns, DataTable<Row>& table,
               std::vector<std::string>& problems) {
  table = DataTable<Row>{};
  const std::string file = TableSchema::AssetPath(tableName);
  const std::optional<std::string> text = source(file);
  if (!text) {
    problems.push_back(file + ": file missing or unreadable");
    return;
  }
  const std::optional<json> document = ParseTable(file, *text, problems);
  if (!document) return;
  if (!document->is_object()) {
    problems.push_back(file + ": expected an object with SheetName, WorksheetName and dataArray, found " +
                       Describe(*document));
    return;
  }
  ReadHeaderText(*document, "SheetName", table.SheetName, file, problems);
  ReadHeaderText(*document, "WorksheetName", table.WorksheetName, file, problems);
  const auto rows = document->find("dataArray");
  if (rows != document->end() && !rows->is_null()) {
    if (!rows->is_array()) {
      problems.push_back(file + ", field dataArray: expected a list of rows, found " + Describe(*rows));
    } else {
      for (size_t i = 0; i < rows->size(); ++i) {
        const json& item = (*rows)[i];
        table.dataArray.push_back(ReadRow(item, columns, RowLabel(file, i + 1, item), tableName, problems));
      }
    }
  }
  table.OnLoaded();
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

}  // namespace

std::vector<std::string> ReadGameTables(const TableTextSource& source, GameTables& tables) {
  std::vector<std::string> problems;
  ReadTable(source, TableSchema::LevelDBName, TableSchema::LevelColumns, tables.levelDB, problems);
  ReadTable(source, TableSchema::PropDBName, TableSchema::PropColumns, tables.propDB, problems);
  ReadTable(source, TableSchema::BotsDBName, TableSchema::BotsColumns, tables.botsDB, problems);
  ReadTable(source, TableSchema::MissionDBName, TableSchema::MissionColumns, tables.missionDB, problems);
  ReadTable(source, TableSchema::HandBookDBName, TableSchema::HandBookColumns, tables.handbookDB, problems);
  return problems;
}

bool LoadGameTables(const Resources& assets, GameTables& tables, std::string& error) {
  GameTables loaded;
  std::vector<std::string> problems =
      ReadGameTables([&assets](const std::string& path) { return assets.LoadText(path); }, loaded);
  if (problems.empty()) problems = ValidateTables(loaded);
  if (!problems.empty()) {
    error = JoinLines(problems);
    Log::Error("game tables not loaded (" + std::to_string(problems.size()) + " problems), first: " + problems.front());
    return false;
  }
  tables = std::move(loaded);
  return true;
}
