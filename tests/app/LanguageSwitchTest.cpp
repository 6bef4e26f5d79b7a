#include <gtest/gtest.h>

#include <string>

#include "AppRunner.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Utf8.h"

namespace app_test {
namespace {

bool HasChinese(const std::string& text) {
  for (char32_t c : DecodeUtf8(text)) {
    if (IsWideCharacter(c)) return true;
  }
  return false;
}

std::string TextAt(const nlohmann::json& texts, const std::string& pathEnd) {
  for (const nlohmann::json& entry : texts) {
    if (entry.at("path").get<std::string>().ends_with(pathEnd)) return entry.at("text");
  }
  return "(no text at " + pathEnd + ")";
}

// A headless run starts in Chinese; the settings' language row switches every text on screen at
// once, the next tips and panels too (the second prop is too dear), and the choice is what the
// next start shows.
TEST(LanguageSwitchTest, APickedLanguageShowsAtOnceAndStaysForTheNextStart) {
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  const AppResult first = runner.RunScenario(
      data,
      "wait 1\ndump\nclick setBtn\nwait 0.6\nclick languageBtn\nwait 0.1\nclick lang_English\ntexts\ndump\n"
      "click BMSettingPanel/MainRoot/AniRoot/CloseBtn\nwait 0.6\nclick newPropBtn\nclick newPropBtn\ndump\n"
      "click handBookBtn\nwait 0.6\ntexts\nclick BMHandBookPanel/MainRoot/AniRoot/CloseBtn\nwait 0.6\n"
      "click botsBtn\nwait 0.6\ntexts\nquit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<nlohmann::json> lines = first.Dumps();
  ASSERT_EQ(lines.size(), 6u) << first.out;
  EXPECT_EQ(lines[0].at("language"), "Chinese");

  const nlohmann::json& texts = lines[1].at("texts");
  EXPECT_EQ(TextAt(texts, "BMSettingPanel/MainRoot/AniRoot/Title/Text"), "Settings");
  EXPECT_EQ(TextAt(texts, "row4/languageBtn/Text"), "English");
  EXPECT_EQ(TextAt(texts, "handBookBtn/Caption"), "Handbook");
  EXPECT_EQ(TextAt(texts, "levelText/Text"), "Level 1");
  for (const nlohmann::json& entry : texts) EXPECT_FALSE(HasChinese(entry.at("text"))) << entry.dump();
  EXPECT_EQ(lines[2].at("language"), "English");
  EXPECT_EQ(lines[3].at("flyTips"), nlohmann::json::array({"Not enough gold"}));
  // Rows filled before the switch (the handbook's once, the bots' at the start) follow it too.
  EXPECT_NE(TextAt(lines[4].at("texts"), "item_Add/nameDescText").find("Booster Prism"), std::string::npos);
  EXPECT_EQ(TextAt(lines[5].at("texts"), "item_1/nameText"), "Beam speed +6");
  EXPECT_EQ(TextAt(lines[5].at("texts"), "item_1/useBtn/Text"), "Use");

  const AppResult second = runner.RunScenario(data, "wait 1\ndump\nquit\n");
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.Dumps().size(), 1u) << second.out;
  EXPECT_EQ(second.Dumps()[0].at("language"), "English");
}

}  // namespace
}  // namespace app_test
