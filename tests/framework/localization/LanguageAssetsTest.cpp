/*
 * Checks the shipped language files against each other, with Chinese as the reference. LoadShipped
 * reads and parses one file, and Keys and Placeholders reduce the result to sets that can be
 * compared. The first test compares placeholders key by key, the second the key sets and a few
 * exact texts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "LogCapture.h"
#include "engine/resources/Resources.h"
#include "framework/localization/LanguageFile.h"

namespace {

// A missing file fails the test but still yields an empty table, so the caller runs on. The log is
// not cleared here: a warning from one load also fails the later loads that share it.
LanguageTable LoadShipped(const std::string& name, LogCapture& log) {
  const Resources assets(BEAMORA_ASSET_DIR);
  const auto text = assets.LoadText("Language/" + name + ".txt");
  EXPECT_TRUE(text.has_value()) << name;
  LanguageTable table = text ? ParseLanguageFile(*text, name) : LanguageTable{};
  EXPECT_TRUE(log.warnings.empty()) << name << ": " << (log.warnings.empty() ? "" : log.warnings[0]);
  return table;
}

std::set<std::string> Keys(const LanguageTable& table) {
  std::set<std::string> keys;
  for (const auto& [key, value] : table) {
    EXPECT_FALSE(value.empty()) << key;
    keys.insert(key);
  }
  return keys;
}

// The placeholders of a text, {0}, {1}, …, each as often as it appears.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(LanguageAssets, TranslationsKeepEveryPlaceholder) {
  LogCapture log;
  const LanguageTable chinese = LoadShipped("Chinese", log);
  for (const char* name : {"English", "ChineseT"}) {
    const LanguageTable other = LoadShipped(name, log);
    for (const auto& [key, value] : chinese) {
      const auto translated = other.find(key);
      // A missing key is left to the key comparison in the next test.
      if (translated == other.end()) continue;
      EXPECT_EQ(Placeholders(translated->second), Placeholders(value)) << name << ": " << key;
    }
  }
}

TEST(LanguageAssets, TheThreeFilesHoldTheSameKeysAndParseCleanly) {
  LogCapture log;
  const LanguageTable chinese = LoadShipped("Chinese", log);
  const LanguageTable english = LoadShipped("English", log);
  const LanguageTable traditional = LoadShipped("ChineseT", log);
  // Three files without entries would have equal key sets, so this has to be checked separately.
  EXPECT_FALSE(chinese.empty());
  EXPECT_EQ(Keys(chinese), Keys(english));
  EXPECT_EQ(Keys(chinese), Keys(traditional));

  EXPECT_EQ(chinese.at("ad_not_ready"), "广告加载中......");
  EXPECT_EQ(english.at("ad_not_ready"), "Loading ad…");
  // The 50 bytes are the whole title line: 9 for the opening tag, 33 of text, 7 for the closing
  // tag and 1 for the line break.
  EXPECT_EQ(english.at("thanks_content").substr(0, 50), "<size=38>A thank-you from ZozavErid Studio</size>\n");
}

}  // namespace
