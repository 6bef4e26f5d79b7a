/*
 * Turns a folder of CSV sheets into the game's JSON table assets. ImportTables reads each sheet,
 * ConvertSheet matches its columns and converts its cells by column kind, and the resulting texts
 * stay in memory until all tables have been converted and validated together. Only then does
 * WriteAssets touch the asset folder, after which the files are loaded and validated again from
 * disk. Problems are collected as messages naming file, row and column, and an empty list means
 * success.
 */
#include "tools/tables/TableImport.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/core/BigNumber.h"
#include "game/core/tables/TableLoader.h"
#include "game/core/tables/TableSchema.h"
#include "tools/tables/CsvReader.h"

namespace TableTool {

namespace {

using nlohmann::ordered_json;

// Strips spaces and tabs only; the result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole text must be one number, so "1.5x" fails. from_chars ignores the locale, so the
// decimal sign is always a point; it also accepts "inf" and "nan", which the isfinite test turns
// away.
bool ReadNumber(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc{} && last == end && std::isfinite(value);
}

bool ReadWhole(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (!text.empty() && error == std::errc{} && last == end) return true;
  // Second try for whole numbers in decimal or exponent form: "3.0" gives 3 and "1e3" gives 1000,
  // while "2.5" is refused. The bound keeps the cast to int within range.
  double number = 0;
  if (!ReadNumber(text, number) || std::floor(number) != number || std::abs(number) > 2147483647.0) return false;
  value = static_cast<int>(number);
  return true;
}

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
    // character.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Also refuses a sequence cut off by the end of the text, so the reads below stay in bounds.
    if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return false;
    // Keeps the lead byte's payload bits: five, four or three for one, two or three continuation
    // bytes. The bytes C3 A9 give 3, then 3 * 64 + 41 = 233.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Lowest code that needs each length; anything below it is an overlong form, such as C0 80 for
    // 0.
    constexpr uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// Converts one cell to its JSON value; returns what is wrong with it, empty when it fit.
std::string ConvertCell(const std::string& cell, ColumnKind kind, ordered_json& out) {
  // Comes before everything else because the cell may be quoted in a message or stored as JSON
  // text, and the JSON library's dump throws on invalid UTF-8.
  if (!IsUtf8(cell)) return "not valid UTF-8 text";
  const std::string_view text = Trim(cell);
  switch (kind) {
    case ColumnKind::Int: {
      int value = 0;
      if (!ReadWhole(text, value)) return "expected a whole number, found " + Quoted(cell);
      out = value;
      return {};
    }
    case ColumnKind::Float: {
      double value = 0;
      if (!ReadNumber(text, value)) return "expected a number, found " + Quoted(cell);
      out = value;
      return {};
    }
    // Stores the cell untrimmed, so spaces around a text are kept.
    case ColumnKind::Text: out = cell; return {};
    case ColumnKind::Amount: {
      BigNumber value;
      // Parsing only checks the amount; the trimmed text itself is stored, so no digits are lost
      // to a conversion.
      if (!BigNumber::TryParse(std::string(text), value)) return Quoted(cell) + " is not an amount";
      out = std::string(text);
      return {};
    }
    case ColumnKind::IdList: {
      out = ordered_json::array();
      std::string_view rest = text;
      // Takes one piece per turn up to the next separator. Empty pieces are skipped, so "3; 5,,7"
      // gives [3, 5, 7] and an empty cell gives an empty list.
      while (!rest.empty()) {
        const size_t cut = rest.find_first_of(";,");
        const std::string_view piece = Trim(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        int id = 0;
        if (piece.empty()) continue;
        if (!ReadWhole(piece, id)) return "expected prop ids separated by \";\" or \",\", found " + Quoted(cell);
        out.push_back(id);
      }
      return {};
    }
    // Every kind without a case above is treated as an enum, so a new kind that is not one needs
    // its own case.
    default:
      if (!TableSchema::IsEnumMember(kind, text)) {
        return Quoted(cell) + " is not a member of " + std::string(TableSchema::EnumTypeName(kind));
      }
      out = std::string(text);
      return {};
  }
}

/// Column index in the sheet of every table column, in table order; problems for unknown,
/// repeated and missing columns.
std::vector<size_t> MatchColumns(const std::string& file, std::string_view tableName, const CsvSheet& sheet,
                                 std::vector<std::string>& problems) {
  const std::vector<TableSchema::ColumnInfo> columns = TableSchema::ColumnsOf(tableName);
  std::map<std::string, size_t, std::less<>> byName;
  for (size_t i = 0; i < sheet.header.size(); ++i) {
    const std::string name(Trim(sheet.header[i]));
    bool known = false;
    for (const auto& column : columns) known = known || column.name == name;
    if (!known) problems.push_back(file + " row 1, column " + name + ": not a column of " + std::string(tableName));
    // try_emplace keeps the first position when a name repeats, and the failed insert is what
    // reveals the repeat.
    if (!byName.try_emplace(name, i).second) problems.push_back(file + " row 1, column " + name + ": appears twice");
  }
  std::vector<size_t> indices;
  // Walks the table's columns, not the sheet's, so the sheet may order them freely. With a column
  // missing the result is too short to index by table column; the caller must check for problems
  // before using it.
  for (const auto& column : columns) {
    const auto found = byName.find(column.name);
    if (found == byName.end()) {
      problems.push_back(file + " row 1, column " + std::string(column.name) + ": missing");
    } else {
      indices.push_back(found->second);
    }
  }
  return indices;
}

/// The asset text of one sheet; empty with problems when a cell does not fit its column.
std::string ConvertSheet(const std::string& file, std::string_view tableName, const CsvSheet& sheet,
                         std::vector<std::string>& problems) {
  // The list may already hold problems of earlier sheets, so this sheet is judged by whether the
  // count grows.
  const size_t before = problems.size();
  const std::vector<size_t> indices = MatchColumns(file, tableName, sheet, problems);
  if (problems.size() != before) return {};
  const std::vector<TableSchema::ColumnInfo> columns = TableSchema::ColumnsOf(tableName);
  ordered_json rows = ordered_json::array();
  for (size_t r = 0; r < sheet.rows.size(); ++r) {
    ordered_json row = ordered_json::object();
    for (size_t c = 0; c < columns.size(); ++c) {
      ordered_json value;
      // The index is within the record because ReadCsv has made every record as wide as the
      // header. A bad cell does not stop the loop, so one run reports all the bad cells of a
      // sheet.
      const std::string problem = ConvertCell(sheet.rows[r][indices[c]], columns[c].kind, value);
      if (!problem.empty()) {
        problems.push_back(file + " row " + std::to_string(sheet.rowNumbers[r]) + ", column " +
                           std::string(columns[c].name) + ": " + problem);
      }
      // ordered_json keeps insertion order, so keys follow the table's column order whatever the
      // sheet's was.
      row[std::string(columns[c].name)] = std::move(value);
    }
    rows.push_back(std::move(row));
  }
  if (problems.size() != before) return {};
  ordered_json document = ordered_json::object();
  document["SheetName"] = std::string(tableName);
  document["WorksheetName"] = std::string(tableName);
  document["dataArray"] = std::move(rows);
  return document.dump(2) + "\n";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Binary mode passes line endings and the byte-order mark through unchanged for ReadCsv to
  // handle.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Writes next to the target first, so a failed write never leaves half a table behind.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& problem) {
  // In the same folder as the target, so the rename does not have to cross file systems.
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing pushes out buffered text, so an error such as a full disk shows up here, before the
    // old table is replaced.
    if (!out.flush()) {
      problem = path.string() + ": could not be written";
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    problem = path.string() + ": could not be written (" + error.message() + ")";
    return false;
  }
  return true;
}

std::vector<std::string> ValidateSource(const TableTextSource& source) {
  GameTables tables;
  std::vector<std::string> problems = ReadGameTables(source, tables);
  // Values are checked only once every table has been read without problems, as the check needs
  // complete tables.
  if (problems.empty()) problems = ValidateTables(tables);
  return problems;
}

std::vector<std::string> WriteAssets(const std::filesystem::path& assetDir,
                                     const std::map<std::string, std::string>& texts) {
  std::vector<std::string> problems;
  std::error_code error;
  std::filesystem::create_directories(assetDir / "data", error);
  if (error) return {(assetDir / "data").string() + ": could not be created (" + error.message() + ")"};
  for (const auto& [assetPath, text] : texts) {
    std::string problem;
    // A failed file is noted and the rest are still written; files are replaced one by one, not as
    // a set.
    if (!WriteFile(assetDir / assetPath, text, problem)) problems.push_back(problem);
  }
  return problems;
}

}  // namespace

std::vector<std::string> ValidateAssets(const std::filesystem::path& assetDir) {
  const Resources assets(assetDir);
  return ValidateSource([&assets](const std::string& path) { return assets.LoadText(path); });
}

std::vector<std::string> ImportTables(const std::filesystem::path& csvDir, const std::filesystem::path& assetDir) {
  std::vector<std::string> problems;
  std::map<std::string, std::string> texts;  // asset path → JSON text
  for (std::string_view tableName : TableSchema::TableNames) {
    const std::string file = std::string(tableName) + ".csv";
    const std::optional<std::string> csv = ReadFile(csvDir / file);
    if (!csv) {
      problems.push_back((csvDir / file).string() + ": file missing or unreadable");
      // Goes on to the next table so that one run reports the problems of all sheets.
      continue;
    }
    CsvSheet sheet;
    if (std::string problem; !ReadCsv(*csv, sheet, problem)) {
      problems.push_back(file + " " + problem);
      continue;
    }
    std::string text = ConvertSheet(file, tableName, sheet, problems);
    // An empty text means ConvertSheet has already recorded why.
    if (!text.empty()) texts[TableSchema::AssetPath(tableName)] = std::move(text);
  }
  if (!problems.empty()) return problems;
  // Serves the converted texts from memory through the same source interface that ValidateAssets
  // uses for files, so the new tables are checked against each other before any old asset is
  // overwritten.
  problems = ValidateSource([&texts](const std::string& path) -> std::optional<std::string> {
    const auto found = texts.find(path);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  });
  if (!problems.empty()) return problems;
  problems = WriteAssets(assetDir, texts);
  if (!problems.empty()) return problems;
  // Reads the files back, so success also covers what actually reached the disk.
  return ValidateAssets(assetDir);
}

}  // namespace TableTool
