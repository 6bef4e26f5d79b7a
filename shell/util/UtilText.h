#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Text helpers of the shell: key=value tables and lists of numbers.
namespace Util {

/// Each line split at every "="; lines with fewer than two pieces are skipped; the first piece
/// (trimmed) maps to the second (trimmed); a later key replaces an earlier one.
std::map<std::string, std::string> String2Map(const std::vector<std::string>& lines);
/// The text asset at `path` split at every CR and LF, read with String2Map; empty when missing.
std::map<std::string, std::string> GetDicFromText(const std::string& path);
/// Each text as a 32-bit integer, in order; none for a missing list, and none with an error
/// line when a text is not such a number.
std::optional<std::vector<int>> ConventStringList2IntList(const std::vector<std::string>* strList);
/// `splitStr` split at every `sign`, then converted as above.
std::optional<std::vector<int>> ConventString2IntBySplitSign(const std::string& splitStr, char sign);
/// `text` cut at every `sign`; n signs give n + 1 pieces, empty ones included.
std::vector<std::string> Split(const std::string& text, const std::string& signs);

}  // namespace Util
