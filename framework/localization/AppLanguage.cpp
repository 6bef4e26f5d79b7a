/*
 * Turns languages into names and back through one shared table, so a name that was saved reads
 * back as the same value.
 */
#include "framework/localization/AppLanguage.h"

#include <array>
#include <utility>

namespace {

// The size has to match the rows. A spare entry would be Chinese with an empty name, and an empty
// string would then read as Chinese.
constexpr std::array<std::pair<AppLanguage, std::string_view>, 7> names{{
    {AppLanguage::Chinese, "Chinese"},
    {AppLanguage::ChineseSimplified, "ChineseSimplified"},
    {AppLanguage::ChineseTraditional, "ChineseTraditional"},
    {AppLanguage::English, "English"},
    {AppLanguage::Japanese, "Japanese"},
    {AppLanguage::Korean, "Korean"},
    {AppLanguage::Unknown, "Unknown"},
}};

}  // namespace

std::string_view ToName(AppLanguage language) {
  for (const auto& [value, name] : names) {
    if (value == language) return name;
  }
  return {};
}

std::optional<AppLanguage> AppLanguageFromName(std::string_view name) {
  for (const auto& [value, member] : names) {
    if (member == name) return value;
  }
  return std::nullopt;
}

bool IsChineseLanguage(AppLanguage language) {
  return language == AppLanguage::Chinese || language == AppLanguage::ChineseSimplified ||
         language == AppLanguage::ChineseTraditional;
}
