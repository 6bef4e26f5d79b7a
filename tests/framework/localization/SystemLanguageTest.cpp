/*
 * Checks how locale names turn into an AppLanguage. FromLocale maps one name, FromLocales goes
 * through a list, EnvironmentLocales takes its list from the environment, and DeviceLanguage
 * combines them, with BEAMORA_LANGUAGE ahead of the locales. Tests that change variables hold an
 * EnvironmentGuard, since the environment belongs to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/localization/SystemLanguage.h"
#include "EnvironmentGuard.h"
#include "support/CaseName.h"

namespace {

struct LocaleCase {
  const char* locale;
  AppLanguage expected;
  // The quotes keep the case with an empty locale visible in the output.
  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }
};

class LocaleMapping : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMapping, MapsOntoAppLanguage) {
  EXPECT_EQ(SystemLanguage::FromLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// A script beats the region: zh_Hans_HK is simplified and zh-Hant-CN traditional, the opposite of
// what HK and CN give alone. Without a script, CN and SG mean simplified, and TW, HK and MO
// traditional; zh by itself or with another region, such as MY, stays plain Chinese. Letter case,
// the separator and a suffix after a dot or @ make no difference.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleMapping,
    ::testing::Values(LocaleCase{"zh_CN.UTF-8", AppLanguage::ChineseSimplified},
                      LocaleCase{"zh_SG", AppLanguage::ChineseSimplified},
                      LocaleCase{"zh-Hans", AppLanguage::ChineseSimplified},
                      LocaleCase{"zh_Hans_HK", AppLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW.Big5", AppLanguage::ChineseTraditional},
                      LocaleCase{"zh_HK.UTF-8", AppLanguage::ChineseTraditional},
                      LocaleCase{"zh_MO", AppLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant-CN", AppLanguage::ChineseTraditional},
                      LocaleCase{"ZH_tw", AppLanguage::ChineseTraditional},
                      LocaleCase{"zh", AppLanguage::Chinese},
                      LocaleCase{"zh.UTF-8", AppLanguage::Chinese},
                      LocaleCase{"zh_MY", AppLanguage::Chinese},
                      LocaleCase{"en_US.UTF-8", AppLanguage::English},
                      LocaleCase{"en_GB@euro", AppLanguage::English},
                      LocaleCase{"en", AppLanguage::English},
                      LocaleCase{"ja_JP.UTF-8", AppLanguage::Japanese},
                      LocaleCase{"ko-KR", AppLanguage::Korean},
                      LocaleCase{"fr_FR.UTF-8", AppLanguage::Unknown},
                      LocaleCase{"C", AppLanguage::Unknown},
                      LocaleCase{"C.UTF-8", AppLanguage::Unknown},
                      LocaleCase{"POSIX", AppLanguage::Unknown},
                      LocaleCase{"", AppLanguage::Unknown}),
    test_names::Printed());

// Unknown names are passed over: fr_FR is skipped and zh_TW wins before en_US is reached.
// FromLocale can return Unknown, but here a list without a known language gives English.
TEST(SystemLanguage, FirstLanguageTheAppKnowsWinsElseEnglish) {
  EXPECT_EQ(SystemLanguage::FromLocales({"fr_FR", "zh_TW", "en_US"}), AppLanguage::ChineseTraditional);
  EXPECT_EQ(SystemLanguage::FromLocales({"de_DE", "C"}), AppLanguage::English);
  EXPECT_EQ(SystemLanguage::FromLocales({}), AppLanguage::English);
}

TEST(SystemLanguage, EnvironmentTakesTheFirstNonEmptyOfLcAllLcMessagesLang) {
  EnvironmentGuard env;
  // A variable that is set but empty is passed over like one that is not set.
  env.Set("LC_ALL", "");
  env.Set("LC_MESSAGES", "zh_TW.UTF-8");
  env.Set("LANG", "en_US.UTF-8");
  EXPECT_EQ(SystemLanguage::EnvironmentLocales(), (std::vector<std::string>{"zh_TW.UTF-8"}));
  env.Set("LC_ALL", "ja_JP");
  EXPECT_EQ(SystemLanguage::EnvironmentLocales(), (std::vector<std::string>{"ja_JP"}));
  env.Set("LC_ALL", std::nullopt);
  env.Set("LC_MESSAGES", std::nullopt);
  EXPECT_EQ(SystemLanguage::EnvironmentLocales(), (std::vector<std::string>{"en_US.UTF-8"}));
  env.Set("LANG", std::nullopt);
  EXPECT_TRUE(SystemLanguage::EnvironmentLocales().empty());
  // This also needs BEAMORA_LANGUAGE to be unset, which the guard has seen to.
  EXPECT_EQ(SystemLanguage::DeviceLanguage(), AppLanguage::English);
}

TEST(SystemLanguage, SettingOverridesTheDeviceUnlessItIsNoLanguageName) {
  EnvironmentGuard env;
  env.Set("LANG", "zh_CN.UTF-8");
  env.Set("BEAMORA_LANGUAGE", "Korean");
  EXPECT_EQ(SystemLanguage::DeviceLanguage(), AppLanguage::Korean);
  EXPECT_EQ(SystemLanguage::DeviceLanguage({"en_US"}), AppLanguage::Korean);
  // In lower case this is no language name, so the setting is ignored. LANG then decides, unless
  // the caller passes locales, which replace those of the environment.
  env.Set("BEAMORA_LANGUAGE", "korean");
  EXPECT_EQ(SystemLanguage::DeviceLanguage(), AppLanguage::ChineseSimplified);
  EXPECT_EQ(SystemLanguage::DeviceLanguage({"en_US"}), AppLanguage::English);
}

}  // namespace
