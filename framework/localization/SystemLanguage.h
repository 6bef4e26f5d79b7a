#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/AppLanguage.h"

/// The device's language, read from locale names such as "zh_CN.UTF-8", "zh-Hant-TW" or "en_US".
namespace SystemLanguage {

/// The language of one locale name; Unknown for "C", "POSIX", an empty name or a language the
/// app does not tell apart. Chinese goes by script, then region: Hans, CN and SG are
/// simplified; Hant, TW, HK and MO traditional; plain "zh" (or another region) is Chinese.
AppLanguage FromLocale(std::string_view locale);

/// The language of the first locale the app tells apart, most preferred first; English when
/// none is (the language the app falls back to). This is where a window backend feeds the
/// platform's preferred locales.
AppLanguage FromLocales(const std::vector<std::string>& preferred);

/// The locale of the process environment: the first non-empty of LC_ALL, LC_MESSAGES, LANG
/// (an empty list when none is set).
std::vector<std::string> EnvironmentLocales();

/// The device language: the setting BEAMORA_LANGUAGE (a member name of AppLanguage) when it
/// is set and valid, else FromLocales of `preferred`, else of the environment's locale when
/// `preferred` is empty.
AppLanguage DeviceLanguage(const std::vector<std::string>& preferred = {});

}  // namespace SystemLanguage
