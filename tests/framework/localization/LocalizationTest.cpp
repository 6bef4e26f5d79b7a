/*
 * Runs Localization components against language files in a temporary folder and checks which
 * language they choose, which texts they return and what they save. A saved choice in Prefs
 * decides first; without one the device locales decide, and the result is saved. Tests therefore
 * write files and preferences before they call Wake, and several Wake calls in one test see each
 * other's saved choice. The two tests at the end check language names and need no engine.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "EnvironmentGuard.h"
#include "LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/localization/Localization.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;

// An engine over its own asset folder, so that tests can write and rewrite language files.
class LocalizationTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder. Tests
  // within one process reuse the path, which works because the destructor removes it.
  LocalizationTest() : assets(fs::temp_directory_path() / ("beamora-loc-" + std::to_string(::getpid()))) {
    fs::create_directories(assets / "Language");
    WriteFile("Chinese", "hello = 你好\ncount = {0} 个 {1}\n");
    // The last two entries cannot be filled: one placeholder is never closed, the other asks for
    // an enormous width. MissingKeysAndFormats relies on both.
    WriteFile("English", "hello = Hello\ncount = {0} of {1}\nbroken = {0\nwide = {0:>2000000000}\n");
    WriteFile("ChineseT", "hello = 妳好\n");
    EngineConfig config;
    config.assetRoot = assets;
    engine = std::make_unique<Engine>(std::move(config));
    scene = &engine->LoadScene("Game");
  }
  ~LocalizationTest() override {
    // The engine goes first, so that it no longer exists when its asset folder is deleted.
    engine.reset();
    fs::remove_all(assets);
  }

  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(assets / "Language" / (name + ".txt"), std::ios::binary) << text;
  }

  // Wakes a Localization that sees the given device locales.
  Localization& Wake(std::vector<std::string> locales) {
    GameObject& holder = scene->CreateObject("Localization");
    // The component is added while its object is inactive, so that it does not start before
    // preferredLocales is set. Activating the object afterwards starts it with the locales in
    // place.
    holder.SetActive(false);
    Localization& loc = holder.AddComponent<Localization>();
    loc.preferredLocales = std::move(locales);
    holder.SetActive(true);
    return loc;
  }

  // The saved value is a language name, not a file name: traditional Chinese is stored as
  // ChineseTraditional, while its file is ChineseT.
  std::string Stored() { return engine->Prefs().GetString("systemLanguage"); }

  // Declared first, so the variables are cleared before the engine is built and restored after the
  // other members are gone.
  EnvironmentGuard env;
  fs::path assets;
  std::unique_ptr<Engine> engine;
  Scene* scene = nullptr;
};

// `stored` is the name expected in Prefs, and `hello` tells which file was loaded, since the three
// files spell the greeting differently.
struct FirstStartCase {
  const char* locale;
  const char* stored;
  AppLanguage language;
  const char* hello;
  // GoogleTest finds this through argument-dependent lookup and prints the locale instead of the
  // raw bytes of the struct.
  friend void PrintTo(const FirstStartCase& c, std::ostream* os) { *os << c.locale; }
};

// LocalizationTest is already a ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FirstStart : public LocalizationTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStart, DeviceLanguageIsSavedAsTheChoiceAndItsFileLoaded) {
  const FirstStartCase& c = GetParam();
  Localization& loc = Wake({c.locale});
  EXPECT_EQ(Stored(), c.stored);
  EXPECT_EQ(loc.curLanguage, c.language);
  EXPECT_EQ(loc.GetString("hello"), c.hello);
}

// On a first start zh_CN ends as Chinese, the language that has a file, although SystemLanguage
// maps it to ChineseSimplified. Japanese is known to the app but has no file, so ja_JP ends as
// English, just like fr_FR.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStart,
                         ::testing::Values(FirstStartCase{"zh_CN.UTF-8", "Chinese", AppLanguage::Chinese, "你好"},
                                           FirstStartCase{"zh", "Chinese", AppLanguage::Chinese, "你好"},
                                           FirstStartCase{"zh_TW", "ChineseTraditional",
                                                          AppLanguage::ChineseTraditional, "妳好"},
                                           FirstStartCase{"zh_HK", "ChineseTraditional",
                                                          AppLanguage::ChineseTraditional, "妳好"},
                                           FirstStartCase{"zh-Hant", "ChineseTraditional",
                                                          AppLanguage::ChineseTraditional, "妳好"},
                                           FirstStartCase{"fr_FR", "English", AppLanguage::English, "Hello"},
                                           FirstStartCase{"ja_JP", "English", AppLanguage::English, "Hello"},
                                           FirstStartCase{"C", "English", AppLanguage::English, "Hello"}),
                         test_names::Printed());

// Without locales of its own the component asks the platform, which a run without a window
// reports as Simplified Chinese whatever the machine's locale; an empty list there falls back to
// the environment.
TEST_F(LocalizationTest, DeviceLanguageComesFromThePlatform) {
  env.Set("LANG", "en_US.UTF-8");
  EXPECT_EQ(Wake({}).curLanguage, AppLanguage::Chinese);

  struct Case {
    std::vector<std::string> platform;
    AppLanguage language;
  };
  for (const Case& c : {Case{{"zh_HK"}, AppLanguage::ChineseTraditional}, Case{{}, AppLanguage::English}}) {
    // The Wake before this saved its choice, which would win over the device in the next one, so
    // it is reset first.
    engine->Prefs().SetString("systemLanguage", "");
    engine->Subsystem<Platform>().preferredLocales = c.platform;
    EXPECT_EQ(Wake({}).curLanguage, c.language) << (c.platform.empty() ? "environment" : c.platform[0]);
  }
}

// The text passed in is compared with the Chinese file's entry for the key. If they are equal, the
// current language's text is returned, otherwise the passed text itself. So 光速{0} gives Speed {0},
// while 光速提升{0} differs from the file and comes back unchanged instead of being paired with an
// outdated translation.
TEST_F(LocalizationTest, TableTextsAreTranslatedWhileTheChineseFileStillHoldsThem) {
  WriteFile("Chinese", "bot_name_1 = 光速{0}\n");
  WriteFile("English", "bot_name_1 = Speed {0}\n");
  Localization& loc = Wake({"en"});
  EXPECT_EQ(loc.GetTableText("bot_name_1", "光速{0}"), "Speed {0}");
  EXPECT_EQ(loc.GetTableText("bot_name_1", "光速提升{0}"), "光速提升{0}") << "the table changed since";
  EXPECT_EQ(loc.GetTableText("bot_name_2", "金币{0}"), "金币{0}") << "a row without translation";
  loc.SetLanguage(AppLanguage::Chinese);
  EXPECT_EQ(loc.GetTableText("bot_name_1", "光速{0}"), "光速{0}");
}

TEST_F(LocalizationTest, SavedChoiceWinsOverTheDevice) {
  engine->Prefs().SetString("systemLanguage", "ChineseTraditional");
  Localization& loc = Wake({"en_US"});
  EXPECT_EQ(loc.curLanguage, AppLanguage::ChineseTraditional);
  EXPECT_EQ(loc.GetString("hello"), "妳好");
  EXPECT_TRUE(loc.IsChinese());
}

// Japanese has no language file. The component then neither turns to the device's zh_CN nor
// overwrites the saved name: it stays at Unknown, takes the English texts and logs one warning.
TEST_F(LocalizationTest, UnknownSavedChoiceStaysUnknownWithEnglishTexts) {
  engine->Prefs().SetString("systemLanguage", "Japanese");
  LogCapture log;
  Localization& loc = Wake({"zh_CN"});
  EXPECT_EQ(loc.curLanguage, AppLanguage::Unknown);
  EXPECT_FALSE(loc.IsChinese());
  EXPECT_EQ(loc.GetString("hello"), "Hello");
  EXPECT_EQ(Stored(), "Japanese");
  EXPECT_EQ(log.warnings.size(), 1u);
}

// The rewritten file makes a reload visible. Choosing English again keeps the old text, while the
// detour through Chinese reads the file anew, so texts are not cached per language.
TEST_F(LocalizationTest, ChoosingTheCurrentLanguageAgainDoesNotReload) {
  Localization& loc = Wake({"en_US"});
  WriteFile("English", "hello = Rewritten\n");
  loc.SetLanguage(AppLanguage::English);
  EXPECT_EQ(loc.GetString("hello"), "Hello");
  loc.SetLanguage(AppLanguage::Chinese);
  loc.SetLanguage(AppLanguage::English);
  EXPECT_EQ(loc.GetString("hello"), "Rewritten");
}

// The current language and the loaded texts can differ. Korean and ChineseSimplified have no file
// name, and the English file is deleted below; in these three cases the language changes and the
// texts loaded last stay.
TEST_F(LocalizationTest, LanguageWithoutFileBecomesCurrentAndKeepsTheTexts) {
  Localization& loc = Wake({"zh_CN"});
  loc.SetLanguage(AppLanguage::Korean);
  EXPECT_EQ(loc.curLanguage, AppLanguage::Korean);
  EXPECT_EQ(loc.GetString("hello"), "你好");
  loc.SetLanguage(AppLanguage::ChineseSimplified);
  EXPECT_EQ(loc.GetString("hello"), "你好");
  EXPECT_TRUE(loc.IsChinese());

  fs::remove(assets / "Language" / "English.txt");
  loc.SetLanguage(AppLanguage::English);
  EXPECT_EQ(loc.curLanguage, AppLanguage::English);
  EXPECT_EQ(loc.GetString("hello"), "你好");
}

TEST_F(LocalizationTest, SwitchingSavesTheChoiceForTheNextStart) {
  Localization& loc = Wake({"zh_CN"});
  loc.UpdateSystemLanguage(AppLanguage::English);
  loc.SetLanguage(AppLanguage::English);
  EXPECT_EQ(Stored(), "English");
  // Stands in for a restart: the first component is switched off and a second one wakes on the
  // same Prefs, where the saved English beats the device's zh_CN.
  loc.gameObject().SetActive(false);
  Localization& next = Wake({"zh_CN"});
  EXPECT_EQ(next.curLanguage, AppLanguage::English);
}

TEST_F(LocalizationTest, MissingKeysAndFormats) {
  Localization& loc = Wake({"en"});
  EXPECT_EQ(loc.GetString("absent"), "");
  EXPECT_EQ(loc.GetFormatString("count", {"3", "5"}), "3 of 5");
  // No entry has this key, so the key itself serves as the format.
  EXPECT_EQ(loc.GetFormatString("{1}-{0}", {"a", "b"}), "b-a");
  // Capturing starts here so that the count below covers the three failing formats. Each returns
  // its text unfilled and logs one warning: an unclosed brace, a second argument that is not
  // there, and a width of two billion characters.
  LogCapture log;
  EXPECT_EQ(loc.GetFormatString("broken", {"x"}), "{0");
  EXPECT_EQ(loc.GetFormatString("count", {"only one"}), "{0} of {1}");
  EXPECT_EQ(loc.GetFormatString("wide", {"x"}), "{0:>2000000000}");
  EXPECT_EQ(log.warnings.size(), 3u);
}

// Japanese and Korean have a display name but no file, and ChineseSimplified has neither, so it
// shows the same dots as Unknown.
TEST(LocalizationNames, FileAndDisplayNames) {
  struct Row {
    AppLanguage language;
    const char* file;
    const char* shown;
  };
  for (const Row& row : {Row{AppLanguage::Chinese, "Chinese", "简体中文"}, Row{AppLanguage::English, "English", "English"},
                         Row{AppLanguage::ChineseTraditional, "ChineseT", "繁體中文"},
                         Row{AppLanguage::Japanese, "", "日本語"}, Row{AppLanguage::Korean, "", "한국어"},
                         Row{AppLanguage::ChineseSimplified, "", "......"}, Row{AppLanguage::Unknown, "", "......"}}) {
    EXPECT_EQ(Localization::GetLanguageFileName(row.language), row.file);
    EXPECT_EQ(Localization::GetLanguageShowName(row.language), row.shown);
  }
}

// Names match by exact case, so "chinese" is refused. A refused name gives nullopt and not
// Unknown, because Unknown has a name of its own that reads back.
TEST(AppLanguageNames, RoundTripAndChineseTest) {
  for (AppLanguage language : {AppLanguage::Chinese, AppLanguage::ChineseSimplified, AppLanguage::ChineseTraditional,
                               AppLanguage::English, AppLanguage::Japanese, AppLanguage::Korean, AppLanguage::Unknown}) {
    EXPECT_EQ(AppLanguageFromName(ToName(language)), language);
    const bool chinese = language == AppLanguage::Chinese || language == AppLanguage::ChineseSimplified ||
                         language == AppLanguage::ChineseTraditional;
    EXPECT_EQ(IsChineseLanguage(language), chinese);
  }
  EXPECT_EQ(AppLanguageFromName("chinese"), std::nullopt);
  EXPECT_EQ(AppLanguageFromName(""), std::nullopt);
}

}  // namespace
