#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"
#include "engine/render/Utf8.h"
#include "engine/resources/Resources.h"
#include "framework/localization/LanguageFile.h"

namespace app_test {
namespace {

struct Language {
  const char* name;  // as saved under "systemLanguage" and shown by dump's "language"
  const char* file;
};

// What a language's file can put on screen: its characters outside ASCII and its words.
struct Vocabulary {
  std::set<char32_t> characters;
  std::set<std::string> words;
};

const std::regex& RichTextTag() {
  static const std::regex tag("</?(color|size|b|i)(=[^>]*)?>");
  return tag;
}

// The language buttons name each language in itself, whatever the current one.
constexpr const char* kLanguageNames[] = {"简体中文", "English", "繁體中文"};

Vocabulary VocabularyOf(const std::string& file) {
  const auto text = Resources(BEAMORA_ASSET_DIR).LoadText("Language/" + file + ".txt");
  EXPECT_TRUE(text) << file;
  LanguageTable table = ParseLanguageFile(text.value_or(""), file);
  for (const char* name : kLanguageNames) table.emplace(name, name);
  Vocabulary vocabulary;
  static const std::regex word("[A-Za-z]+");
  for (const auto& [key, value] : table) {
    const std::string plain = std::regex_replace(value, RichTextTag(), " ");
    for (char32_t c : DecodeUtf8(plain)) {
      if (c > 0x7F) vocabulary.characters.insert(c);
    }
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), word); it != std::sregex_iterator(); ++it) {
      vocabulary.words.insert(it->str());
    }
  }
  return vocabulary;
}

// Why a text on screen cannot come from the language's file, or empty: a character outside ASCII
// the file does not use (a text of another language), or a word of three letters or more the
// file does not hold (an English text, or a key shown in place of its text). Shorter runs of
// letters are the units of numbers ("1.5K", "2aa", "30s").
std::string Foreign(const std::string& text, const Vocabulary& vocabulary) {
  // A tag parts runs of text as a space does (a handbook entry's name and description).
  const std::string plain = std::regex_replace(text, RichTextTag(), " ");
  for (char32_t c : DecodeUtf8(plain)) {
    if (c > 0x7F && !vocabulary.characters.contains(c)) return "the character " + EncodeUtf8(std::u32string(1, c));
  }
  static const std::regex word("[A-Za-z_]{3,}");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), word); it != std::sregex_iterator(); ++it) {
    if (!vocabulary.words.contains(it->str())) return "the word " + it->str();
  }
  return {};
}

// The panels, and what opens over them: the language choice, the gift-code panel with its
// answer to an empty code, a tip.
std::vector<Screen> TourScreens() {
  std::vector<Screen> screens = Screens();
  screens.push_back({"languageChoice", "click setBtn\nwait 0.6\nclick languageBtn\n",
                     "click languageChoice\n" + CloseButton("BMSettingPanel")});
  screens.push_back({"giftCode", "click setBtn\nwait 0.6\nclick giftCodeBtn\nwait 0.5\nclick okBtn\n",
                     "click backBtn\n" + CloseButton("BMSettingPanel")});
  screens.push_back({"refusalTip", "click missionBtn\nwait 0.6\nclick item_MegreTimes/rewardRoot/getRewardBtn\n",
                     "wait 2\n" + CloseButton("BMMissionPanel")});
  return screens;
}

void ExpectOnlyFitting(const nlohmann::json& texts, const Vocabulary& vocabulary, const std::string& screen) {
  EXPECT_GT(texts.size(), 5u) << screen;
  for (const nlohmann::json& entry : texts) {
    const std::string text = entry.at("text");
    const std::string where = screen + ": " + entry.at("path").get<std::string>() + " \"" + text + "\"";
    EXPECT_EQ(Foreign(text, vocabulary), "") << where;
    EXPECT_FALSE(entry.at("overflows").get<bool>()) << where << " does not fit its box";
  }
}

class LanguageTour : public ::testing::TestWithParam<std::tuple<Language, WindowShape>> {};

// Every screen of a late game in the real window, in one language and window shape: each text
// on it is written in that language and fits its box with the real font; one picture per screen,
// beside the other window tests'.
TEST_P(LanguageTour, EveryScreenShowsOnlyItsLanguageAndEveryTextFits) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto& [language, shape] = GetParam();
  const std::string window = std::string("--window ") + shape.size;
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  std::map<std::string, SavedValue> saved = LateGame();
  saved["systemLanguage"] = std::string(language.name);
  SeedStore(data, saved);
  const fs::path shots = ShotFolder(std::string("panels-") + language.file + "/" + shape.size);
  const std::vector<Screen> screens = TourScreens();
  const std::string script = "dump\n" + TourScript(screens, [&shots](const Screen& screen) {
    return "texts\nscreenshot " + (shots / (screen.name + ".png")).string() + "\n";
  });
  std::string output;
  ASSERT_EQ(RunInWindow(runner, data, script, window, output), 0) << output;

  AppResult result;
  result.out = output;
  const std::vector<nlohmann::json> lines = result.Dumps();
  ASSERT_EQ(lines.size(), screens.size() + 1) << output;
  EXPECT_EQ(lines[0].at("language"), language.name);
  const Vocabulary vocabulary = VocabularyOf(language.file);
  for (size_t i = 0; i < screens.size(); ++i) {
    ExpectOnlyFitting(lines[i + 1].at("texts"), vocabulary, screens[i].name);
    EXPECT_TRUE(fs::exists(shots / (screens[i].name + ".png"))) << screens[i].name;
  }

  // The shell's message box, in a run without a network.
  const fs::path offline = shots / "offlineBox.png";
  ASSERT_EQ(RunInWindow(runner, data, "wait 1\ntexts\nscreenshot " + offline.string() + "\n", window + " --offline",
                        output),
            0)
      << output;
  result.out = output;
  const std::vector<nlohmann::json> boxLines = result.Dumps();
  ASSERT_EQ(boxLines.size(), 1u) << output;
  const nlohmann::json& boxTexts = boxLines[0].at("texts");
  EXPECT_TRUE(std::any_of(boxTexts.begin(), boxTexts.end(), [](const nlohmann::json& entry) {
    return entry.at("path").get<std::string>().ends_with("MessageBoxUI/Panel/contentText");
  })) << output;
  ExpectOnlyFitting(boxTexts, vocabulary, "offlineBox");
}

// Every language at every shape.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTour,
                         ::testing::Combine(::testing::Values(Language{"Chinese", "Chinese"}, Language{"English", "English"},
                                                              Language{"ChineseTraditional", "ChineseT"}),
                                            ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).file) + "_" + std::get<1>(info.param).size;
                         });

}  // namespace
}  // namespace app_test
