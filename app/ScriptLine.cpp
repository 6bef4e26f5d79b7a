/*
 * Turns a scenario stream into commands: each line loses its comment and outer blanks, and Split
 * breaks what remains into words. Lines left empty produce no entry.
 */
#include "app/ScriptLine.h"

#include <sstream>
#include <string_view>

namespace {

// Includes the carriage return, so trimming also removes what getline leaves of a CRLF line end.
constexpr std::string_view blanks = " \t\r\v\f";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

// Expects trimmed, non-empty text, so command is never empty. "tap 3  4" gives command "tap", rest
// "3  4" and args "3", "4".
ScriptLine Split(int number, std::string text) {
  ScriptLine line;
  line.number = number;
  const size_t end = text.find_first_of(blanks);
  line.command = text.substr(0, end);
  if (end != std::string::npos) line.rest = Trim(std::string_view(text).substr(end));
  std::istringstream words(line.rest);
  for (std::string word; words >> word;) line.args.push_back(word);
  line.text = std::move(text);
  return line;
}

}  // namespace

std::vector<ScriptLine> ReadScriptLines(std::istream& in) {
  std::vector<ScriptLine> lines;
  std::string raw;
  // Skipped lines are counted too, so numbers match the file.
  for (int number = 1; std::getline(in, raw); ++number) {
    if (number == 1 && raw.starts_with(byteOrderMark)) raw.erase(0, byteOrderMark.size());
    std::string text = Trim(std::string_view(raw).substr(0, raw.find('#')));
    if (!text.empty()) lines.push_back(Split(number, std::move(text)));
  }
  return lines;
}
