/*
 * Parses CSV text in one forward pass: Scan reads records, ReadRecord reads cells and consumes the
 * separators between them, and ReadCell stops in front of a separator. They share the position in
 * the text and the record count used in messages. ReadCsv then splits off the header and checks
 * every record's width against it.
 */
#include "tools/tables/CsvReader.h"

namespace TableTool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Splits the text into records of cells; `rows` gets the spreadsheet row of each record.
class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text(text) {}

  bool Scan(std::vector<std::vector<std::string>>& records, std::vector<int>& rows, std::string& problem) {
    while (pos < text.size()) {
      std::vector<std::string> record;
      if (!ReadRecord(record, problem)) return false;
      ++row;
      // A blank line reads as one empty cell. It is skipped after being counted, so later row
      // numbers still match the spreadsheet.
      if (record.size() == 1 && record[0].empty()) continue;
      records.push_back(std::move(record));
      rows.push_back(row);
    }
    return true;
  }

 private:
  bool ReadRecord(std::vector<std::string>& record, std::string& problem) {
    while (true) {
      std::string cell;
      if (!ReadCell(cell, problem)) return false;
      record.push_back(std::move(cell));
      // Checked after the cell is stored, so text ending in a comma still yields a last empty
      // cell: "a," gives two.
      if (pos >= text.size()) return true;
      const char separator = text[pos++];
      if (separator == ',') continue;
      // CRLF counts as one record end; a lone CR ends a record too.
      if (separator == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
      return true;
    }
  }

  bool ReadCell(std::string& cell, std::string& problem) {
    if (pos < text.size() && text[pos] == '"') return ReadQuoted(cell, problem);
    while (pos < text.size() && !IsCellEnd(text[pos])) {
      if (text[pos] == '"') {
        problem = "row " + std::to_string(row + 1) + ": a quote inside a cell that does not start with one";
        return false;
      }
      cell.push_back(text[pos++]);
    }
    return true;
  }

  bool ReadQuoted(std::string& cell, std::string& problem) {
    // Rows count records, not lines, so a line break inside quotes does not shift the number.
    const int startRow = row + 1;
    ++pos;
    while (pos < text.size()) {
      const char c = text[pos++];
      if (c != '"') {
        // Commas and line breaks are plain content here. A doubled quote becomes one, so "a""b"
        // reads as a"b, and a single quote closes the cell only before a separator or the end of
        // the text.
        cell.push_back(c);
      } else if (pos < text.size() && text[pos] == '"') {
        cell.push_back('"');
        ++pos;
      } else if (pos < text.size() && !IsCellEnd(text[pos])) {
        problem = "row " + std::to_string(startRow) + ": text after the closing quote of a cell";
        return false;
      } else {
        return true;
      }
    }
    problem = "row " + std::to_string(startRow) + ": a quoted cell is never closed";
    return false;
  }

  static bool IsCellEnd(char c) { return c == ',' || c == '\n' || c == '\r'; }

  std::string_view text;
  size_t pos = 0;
  int row = 0;  ///< records read so far
};

}  // namespace

bool ReadCsv(std::string_view text, CsvSheet& sheet, std::string& problem) {
  sheet = CsvSheet{};
  // Left in place, the mark would become part of the first column's name.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::vector<std::string>> records;
  std::vector<int> rows;
  if (!CsvScanner(text).Scan(records, rows, problem)) return false;
  if (records.empty()) {
    problem = "row 1: no header row";
    return false;
  }
  sheet.header = std::move(records.front());
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].size() != sheet.header.size()) {
      problem = "row " + std::to_string(rows[i]) + ": " + std::to_string(records[i].size()) + " cells, the header has " +
                std::to_string(sheet.header.size());
      return false;
    }
    sheet.rows.push_back(std::move(records[i]));
    sheet.rowNumbers.push_back(rows[i]);
  }
  return true;
}

}  // namespace TableTool
