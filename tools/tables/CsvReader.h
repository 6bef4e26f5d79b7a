#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace TableTool {

/// One sheet saved as CSV: the header's column names and the data records below it.
struct CsvSheet {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> rowNumbers;  ///< spreadsheet row of each record (the header is row 1)
};

/// Reads RFC 4180 CSV: comma-separated cells, records ended by CRLF or LF, cells in double quotes
/// may hold commas, line breaks and doubled quotes; a UTF-8 byte-order mark is skipped, and
/// empty records are ignored. False with a message naming the row on malformed quoting or a
/// record whose cell count differs from the header's.
bool ReadCsv(std::string_view text, CsvSheet& sheet, std::string& problem);

}  // namespace TableTool
