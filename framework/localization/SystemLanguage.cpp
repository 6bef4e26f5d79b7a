/*
 * Works out the device's language from locale names. DeviceLanguage takes a valid override from
 * the environment first, then the given locales, then those of the environment. Each locale is cut
 * into lower-case subtags, of which the first names the language and the rest matter only for
 * Chinese. Without an override the result is never Unknown, because FromLocales ends in English.
 */
#include "framework/localization/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace SystemLanguage {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taking the character as unsigned char matters: std::tolower is undefined for negative values
  // other than EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// "zh_Hant_TW.UTF-8@euro" → {"zh", "hant", "tw"}: the encoding and modifier go, the rest is
// split at "_" and "-".
std::vector<std::string> Subtags(std::string_view locale) {
  // When neither sign occurs, find_first_of gives npos and substr keeps the whole name.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  while (!locale.empty()) {
    const size_t cut = locale.find_first_of("_-");
    parts.push_back(Lower(locale.substr(0, cut)));
    if (cut == std::string_view::npos) break;
    locale.remove_prefix(cut + 1);
  }
  return parts;
}

AppLanguage ChineseVariant(const std::vector<std::string>& parts) {
  // A script subtag outranks the region, hence two passes: "zh-Hans-HK" is simplified although
  // "hk" alone means traditional. Index 0 is the language itself.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return AppLanguage::ChineseSimplified;
    if (parts[i] == "hant") return AppLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "cn" || parts[i] == "sg") return AppLanguage::ChineseSimplified;
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return AppLanguage::ChineseTraditional;
  }
  return AppLanguage::Chinese;
}

}  // namespace

AppLanguage FromLocale(std::string_view locale) {
  const std::vector<std::string> parts = Subtags(locale);
  // Happens for an empty name or one that starts with "." or "@".
  if (parts.empty()) return AppLanguage::Unknown;
  const std::string& language = parts.front();
  if (language == "zh") return ChineseVariant(parts);
  if (language == "en") return AppLanguage::English;
  if (language == "ja") return AppLanguage::Japanese;
  if (language == "ko") return AppLanguage::Korean;
  return AppLanguage::Unknown;
}

AppLanguage FromLocales(const std::vector<std::string>& preferred) {
  for (const std::string& locale : preferred) {
    // Languages the app does not know are passed over: {"fr-FR", "ja-JP"} gives Japanese,
    // {"fr-FR"} alone English.
    if (const AppLanguage language = FromLocale(locale); language != AppLanguage::Unknown) return language;
  }
  return AppLanguage::English;
}

std::vector<std::string> EnvironmentLocales() {
  // The first variable with a value wins, even if its locale is unknown: with LC_ALL=C, LANG is
  // not looked at and the result is English.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return {value};
  }
  return {};
}

AppLanguage DeviceLanguage(const std::vector<std::string>& preferred) {
  if (const char* setting = std::getenv("BEAMORA_LANGUAGE"); setting && *setting) {
    // Expects an exact member name such as "Japanese", not a locale; "ja" only brings the warning,
    // and the locales decide.
    if (auto language = AppLanguageFromName(setting)) return *language;
    Log::Warning(std::string("BEAMORA_LANGUAGE=") + setting + " is no language name; using the device's");
  }
  return FromLocales(preferred.empty() ? EnvironmentLocales() : preferred);
}

}  // namespace SystemLanguage
