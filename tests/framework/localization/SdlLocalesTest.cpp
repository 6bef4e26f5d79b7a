/*
 * Sets LANG and LANGUAGE, then checks the locales that SDL reports and the app language chosen
 * from them. Two guards clear the variables before each case and put them back afterwards, so the
 * machine's own settings play no part. The encoding is dropped on the way: zh_TW.UTF-8 arrives as
 * zh_TW.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EnvironmentGuard.h"
#include "engine/sdl/SdlLocales.h"
#include "framework/localization/SystemLanguage.h"
#include "support/CaseName.h"

namespace {

// SDL reads LANG and then the list in LANGUAGE; LANGUAGE is kept apart from the guard's variables.
class LanguageListGuard {
 public:
  LanguageListGuard() {
    // The value is copied because the pointer from getenv may not outlive the unsetenv. If the
    // variable was not set, `saved` stays empty and the destructor removes it again.
    if (const char* value = std::getenv("LANGUAGE")) saved = value;
    ::unsetenv("LANGUAGE");
  }
  ~LanguageListGuard() {
    if (saved) ::setenv("LANGUAGE", saved->c_str(), 1);
    else ::unsetenv("LANGUAGE");
  }
  LanguageListGuard(const LanguageListGuard&) = delete;
  LanguageListGuard& operator=(const LanguageListGuard&) = delete;

 private:
  std::optional<std::string> saved;
};

// An empty optional means the variable is not set at all.
struct SdlCase {
  std::optional<std::string> lang;
  std::optional<std::string> languageList;
  std::vector<std::string> locales;
  AppLanguage language;
  friend void PrintTo(const SdlCase& c, std::ostream* os) { *os << c.lang.value_or("(no LANG)"); }
};

class SdlLocales : public ::testing::TestWithParam<SdlCase> {
 protected:
  EnvironmentGuard env;
  LanguageListGuard list;
};

TEST_P(SdlLocales, NamesFeedTheDeviceLanguage) {
  const SdlCase& c = GetParam();
  env.Set("LANG", c.lang);
  // `env` does not remember LANGUAGE, so this change is undone by `list`.
  env.Set("LANGUAGE", c.languageList);
  const std::vector<std::string> locales = SdlPreferredLocales();
  EXPECT_EQ(locales, c.locales);
  EXPECT_EQ(SystemLanguage::FromLocales(locales), c.language);
}

// In the third case fr_FR is no language of the app, so the search moves on to ja_JP and stops
// before en.
INSTANTIATE_TEST_SUITE_P(
    Environments, SdlLocales,
    ::testing::Values(SdlCase{"zh_TW.UTF-8", std::nullopt, {"zh_TW"}, AppLanguage::ChineseTraditional},
                      SdlCase{"zh_CN.UTF-8", std::nullopt, {"zh_CN"}, AppLanguage::ChineseSimplified},
                      SdlCase{"fr_FR.UTF-8", "ja_JP:en", {"fr_FR", "ja_JP", "en"}, AppLanguage::Japanese},
                      SdlCase{"de_DE.UTF-8", std::nullopt, {"de_DE"}, AppLanguage::English},
                      SdlCase{std::nullopt, std::nullopt, {}, AppLanguage::English}),
    test_names::Printed());

}  // namespace
