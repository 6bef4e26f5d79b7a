#include "framework/localization/PositionalFormat.h"

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

/// Reads the index of the placeholder that starts at `format[open]` ("{" digits "}"); false
/// when it is no placeholder or names no argument. `close` is left at the "}".
bool ReadPlaceholder(std::string_view format, size_t open, size_t argCount, size_t& index, size_t& close) {
  index = 0;
  close = open + 1;
  while (close < format.size() && IsDigit(format[close])) {
    index = index * 10 + static_cast<size_t>(format[close] - '0');
    if (index >= argCount) return false;  // also stops long digit runs before they overflow
    ++close;
  }
  return close > open + 1 && close < format.size() && format[close] == '}';
}

}  // namespace

std::optional<std::string> FormatPositional(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    if (ch == '}') return std::nullopt;
    if (ch != '{') {
      out.push_back(ch);
      continue;
    }
    size_t index = 0;
    size_t close = 0;
    if (!ReadPlaceholder(format, i, args.size(), index, close)) return std::nullopt;
    out += args[index];
    i = close;
  }
  return out;
}
