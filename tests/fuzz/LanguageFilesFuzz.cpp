// Language files: any file reads into trimmed, non-empty keys, and filling any of its values
// never makes a text longer than the value (each placeholder is longer than its argument).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/PositionalFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LanguageTable table = ParseLanguageFile(text, "fuzz.txt");
  const std::vector<std::string> args = {"a", "bb"};
  for (const auto& [key, value] : table) {
    FuzzCheck(!key.empty() && key.front() != ' ' && key.back() != ' ', "a key is empty or untrimmed");
    if (const auto filled = FormatPositional(value, args)) {
      FuzzCheck(filled->size() <= value.size(), "a filled text grew beyond its value");
    }
  }
  return 0;
}
