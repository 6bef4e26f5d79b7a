/*
 * Turns plain text into key=value tables and lists of whole numbers. Split does the cutting for
 * both: GetDicFromText cuts an asset into lines for String2Map, which cuts each line again, and
 * ConventString2IntBySplitSign cuts at one sign before the pieces are converted. Trim removes
 * blanks around keys, values and numbers.
 */
#include "shell/util/UtilText.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The characters the shell's texts trim: spaces, tabs and line breaks.
std::string Trim(const std::string& text) {
  constexpr const char* kBlank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::optional<int> ParseInt(const std::string& text) {
  const std::string trimmed = Trim(text);
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over here.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The whole text must be used up: "12a" stops early and is refused, as are an empty text, a lone
  // "+" and a number beyond the range of int.
  if (error != std::errc() || stop != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace

namespace Util {

std::vector<std::string> Split(const std::string& text, const std::string& signs) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // `signs` is a set of single characters, not one separator string.
    if (signs.find(text[i]) == std::string::npos) continue;
    pieces.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  // Added even when empty, so "1,2," cut at "," gives "1", "2" and "".
  pieces.push_back(text.substr(start));
  return pieces;
}

std::map<std::string, std::string> String2Map(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> map;
  for (const std::string& line : lines) {
    const std::vector<std::string> pieces = Split(line, "=");
    if (pieces.size() < 2) continue;
    // Pieces after the second are dropped: "a=b=c" stores "b" under "a".
    map[Trim(pieces[0])] = Trim(pieces[1]);
  }
  return map;
}

std::map<std::string, std::string> GetDicFromText(const std::string& path) {
  const auto text = Engine::Get().Assets().LoadText(path);
  if (!text) return {};
  // A CR LF pair leaves an empty piece between its two characters; String2Map skips it for having
  // no "=".
  return String2Map(Split(*text, "\r\n"));
}

std::optional<std::vector<int>> ConventStringList2IntList(const std::vector<std::string>* strList) {
  if (!strList) return std::nullopt;
  std::vector<int> numbers;
  numbers.reserve(strList->size());
  for (const std::string& text : *strList) {
    const auto value = ParseInt(text);
    if (!value) {
      Log::Error("not a whole number: \"" + text + "\"");
      return std::nullopt;
    }
    numbers.push_back(*value);
  }
  return numbers;
}

std::optional<std::vector<int>> ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
  // An empty `splitStr` still yields one empty piece, which is not a number, so the result is
  // none, not an empty list.
  const std::vector<std::string> pieces = Split(splitStr, std::string(1, sign));
  return ConventStringList2IntList(&pieces);
}

}  // namespace Util
