/*
 * Reads the game's tables from JSON texts into typed rows and hands them over only when no problem
 * was found. LoadGameTables fills a local GameTables through ReadGameTables, which runs ReadTable
 * for each table; from there ReadRow and ReadCell work down to the single field, guided by the
 * columns of TableSchema. They add to one shared list of problems and carry on after a bad cell,
 * row or table, so one run can report many mistakes.
 */
#include "game/core/tables/TableLoader.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/core/tables/TableSchema.h"

namespace {

using nlohmann::json;
using JsonReader::Describe;

/// Stores one cell in its row field; returns what is wrong with it, empty when it fit.
template <class Row>
std::string ReadCell(const json& cell, const TableColumn<Row>& column, Row& row) {
  // column.field holds a pointer to a member of Row, and visit compiles this body for each field
  // type it can have. The listed types go to JsonReader::Read; any other is taken for an enum and
  // looked up by member name, and its field stays unchanged when the name is unknown.
  return std::visit(
      [&](auto member) -> std::string {
        auto& field = row.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, int> || std::is_same_v<Field, float> ||
                      std::is_same_v<Field, std::string> || std::is_same_v<Field, std::vector<int>>) {
          std::string problem;
          // Success is judged by `problem` alone, so it has to stay empty when the cell was read.
          JsonReader::Read(cell, field, problem);
          return problem;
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

// The id is read here apart from the other cells, so that messages can name the row even when
// those are bad: "row 3 (id 7)", or "(id ?)" when there is no readable id.
std::string RowLabel(const std::string& file, size_t rowNumber, const json& row) {
  int id = 0;
  const json* found = JsonReader::Member(row, "id");
  std::string problem;
  const bool known = found && JsonReader::Read(*found, id, problem);
  return file + " row " + std::to_string(rowNumber) + " (id " + (known ? std::to_string(id) : "?") + ")";
}

// A row comes back in every case, filled as far as its cells could be read. A key without a column
// is a problem; a column without a key is not, and its field stays as Row sets it.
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

void ReadHeaderText(const json& document, const char* key, std::string& out, const std::string& file,
                    std::vector<std::string>& problems) {
  JsonReader::ObjectReader header(document, file);
  header.Field(key, out);
  problems.insert(problems.end(), header.problems().begin(), header.problems().end());
}

template <class Row, size_t N>
void ReadTable(const TableTextSource& source, std::string_view tableName,
               const std::array<TableColumn<Row>, N>& columns, DataTable<Row>& table,
               std::vector<std::string>& problems) {
  // Emptied first, so the early returns below leave no rows of an earlier load. Those returns also
  // skip OnLoaded.
  table = DataTable<Row>{};
  const std::string file = TableSchema::AssetPath(tableName);
  const std::optional<std::string> text = source(file);
  if (!text) {
    problems.push_back(file + ": file missing or unreadable");
    return;
  }
  json document;
  std::string problem;
  if (!JsonReader::Parse(*text, file, document, problem)) {
    problems.push_back(problem);
    return;
  }
  if (!document.is_object()) {
    problems.push_back(file + ": expected an object with SheetName, WorksheetName and dataArray, found " +
                       Describe(document));
    return;
  }
  ReadHeaderText(document, "SheetName", table.SheetName, file, problems);
  ReadHeaderText(document, "WorksheetName", table.WorksheetName, file, problems);
  // A missing dataArray adds no problem at this point; the table then has no rows.
  if (const json* rows = JsonReader::Member(document, "dataArray")) {
    if (!rows->is_array()) {
      problems.push_back(file + ", field dataArray: expected a list of rows, found " + Describe(*rows));
    } else {
      for (size_t i = 0; i < rows->size(); ++i) {
        const json& item = (*rows)[i];
        table.dataArray.push_back(ReadRow(item, columns, RowLabel(file, i + 1, item), tableName, problems));
      }
    }
  }
  // Must follow the last push_back to see the full list; it runs even when some rows had problems.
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
  // Checked only when reading found nothing wrong, so its messages are not about rows that were
  // left half filled.
  if (problems.empty()) problems = ValidateTables(loaded);
  if (!problems.empty()) {
    error = JoinLines(problems);
    Log::Error("game tables not loaded (" + std::to_string(problems.size()) + " problems), first: " + problems.front());
    return false;
  }
  // Reached only without problems. On failure `tables` keeps what it held and `error` gets the
  // full list, one problem after another on separate lines, while the log shows just the count and
  // the first.
  tables = std::move(loaded);
  return true;
}
