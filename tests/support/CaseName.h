#pragma once
#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace test_names {

/// A case name GoogleTest accepts, made from a description: letters and digits stay, each run of
/// anything else becomes one underscore ("zh_CN.UTF-8" → "zh_CN_UTF_8", "two backups" →
/// "two_backups"), none at either end; "empty" when nothing is left.
inline std::string CaseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (const char ch : text) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      if (gap && !name.empty()) name += '_';
      name += ch;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "empty" : name;
}

/// Names each case of a parameterised suite after its parameter as GoogleTest prints it (its
/// PrintTo, or the value itself for numbers and texts), for suites whose cases say what they are.
struct Printed {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return CaseName(::testing::PrintToString(info.param));
  }
};

}  // namespace test_names
