#pragma once
#include <istream>
#include <string>
#include <vector>

/// One command line of a scenario: '#' comments and surrounding blanks removed.
struct ScriptLine {
  int number = 0;                 ///< 1-based line number in the file
  std::string text;               ///< the command as written, without its comment
  std::string command;            ///< first word
  std::string rest;               ///< everything after the first word, trimmed
  std::vector<std::string> args;  ///< the words of `rest`
};

/// Reads a scenario: one command a line, '#' starts a comment, blank lines are skipped.
/// Accepts LF and CRLF line ends and a leading UTF-8 byte-order mark.
std::vector<ScriptLine> ReadScriptLines(std::istream& in);
