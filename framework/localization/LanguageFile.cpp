/*
 * Turns the raw text of a language file into a key/value table. The parser walks the text line by
 * line, checks each line's encoding, splits and trims it, and expands written line breaks last. A
 * bad line costs only itself. The work is done on views into the caller's text, and the table
 * holds its own copies, so it may outlive that text.
 */
#include "framework/localization/LanguageFile.h"

#include "engine/core/Log.h"

namespace {

constexpr std::string_view whiteSpace = " \t\r\n\v\f";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(whiteSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(whiteSpace);
  return text.substr(first, last - first + 1);
}

// Well-formed UTF-8 sequences by their lead byte: the allowed range of the second byte keeps
// out overlong forms, surrogates and code points beyond U+10FFFF.
struct LeadByte {
  unsigned char from, to;
  size_t length;
  unsigned char secondLow, secondHigh;
};
// Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF are in no row, so a sequence starting with one of them
// is refused.
constexpr LeadByte leadBytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not a valid one.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  if (byte(i) < 0x80) return 1;
  for (const LeadByte& lead : leadBytes) {
    if (byte(i) < lead.from || byte(i) > lead.to) continue;
    // Has to come before the reads below, which would otherwise run past the end when a line stops
    // in the middle of a character.
    if (i + lead.length > s.size()) return 0;
    // The bytes ED A0 80, a surrogate, fail here: 0xA0 is above the 0x9F allowed after 0xED.
    if (byte(i + 1) < lead.secondLow || byte(i + 1) > lead.secondHigh) return 0;
    for (size_t k = 2; k < lead.length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return lead.length;
  }
  return 0;
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t length = SequenceLength(s, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Only a backslash followed by "n" is replaced; other backslashes stay, also one at the very end.
// Two backslashes and an "n" give one backslash and a line break, as there is no escape for the
// backslash itself.
std::string ExpandLineBreaks(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(value[i]);
    }
  }
  return out;
}

void WarnLine(std::string_view fileName, int lineNumber, std::string_view problem) {
  Log::Warning(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + std::string(problem) +
               "; line skipped");
}

}  // namespace

LanguageTable ParseLanguageFile(std::string_view text, std::string_view fileName) {
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  LanguageTable table;
  int lineNumber = 0;
  // A last line without a line break sets `start` to size + 1, which ends the loop. Text that ends
  // in a line break yields one more, empty line, which is passed over without a warning.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before the checks, so skipped lines count too and warnings give the line's real
    // place in the file.
    ++lineNumber;
    if (!IsValidUtf8(line)) {
      WarnLine(fileName, lineNumber, "invalid UTF-8");
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      if (!Trim(line).empty()) WarnLine(fileName, lineNumber, "no \"=\" in the line");
      continue;
    }
    const std::string key(Trim(line.substr(0, equals)));
    if (key.empty()) {
      WarnLine(fileName, lineNumber, "empty key");
      continue;
    }
    // Trimming comes before expanding, so a "\n" written at either end of a value survives.
    // emplace leaves an existing entry alone, which keeps the first value of a repeated key.
    if (!table.emplace(key, ExpandLineBreaks(Trim(line.substr(equals + 1)))).second) {
      WarnLine(fileName, lineNumber, "repeated key \"" + key + "\"");
    }
  }
  return table;
}
