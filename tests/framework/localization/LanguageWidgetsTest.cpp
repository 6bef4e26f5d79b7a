/*
 * Drives the language button and the language panel through real clicks on an engine scene and
 * checks what follows: the current language, the saved choice, the loaded texts and what the
 * widgets show. The base fixture wakes one Localization, and the two derived fixtures add widgets
 * that act on it. Objects are built inactive, filled in and then activated, so a component wakes
 * with its fields set. A frame has to run after that before the widgets are started and their
 * texts and marks can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnvironmentGuard.h"
#include "LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ChangeLanguagePanel.h"
#include "framework/localization/LanguageBtn.h"
#include "framework/localization/Localization.h"

namespace {

// The shipped language files, an in-memory store and a Localization that woke on a
// simplified Chinese device.
class LanguageWidgetTest : public ::testing::Test {
 protected:
  LanguageWidgetTest() {
    GameObject& holder = scene.CreateObject("Localization");
    // The object stays inactive while the component is added, so that Localization finds
    // preferredLocales filled when it wakes.
    holder.SetActive(false);
    localization = &holder.AddComponent<Localization>();
    localization->preferredLocales = {"zh_CN"};
    holder.SetActive(true);
  }

  // Reads the saved choice straight from the preferences, independent of what Localization holds
  // in memory.
  std::string Stored() { return engine.Prefs().GetString("systemLanguage"); }
  bool Click(Component& widget) { return events.Click(widget.gameObject()); }

  // Members are built in this order: scene and events are references obtained from engine, so they
  // must stay below it.
  EnvironmentGuard env;
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  EventSystem& events = engine.Subsystem<EventSystem>();
  Localization* localization = nullptr;
};

class LanguageBtnTest : public LanguageWidgetTest {
 protected:
  // A button object with its name text and its selection mark on children.
  LanguageBtn& MakeButton(AppLanguage language, bool selectHide = true) {
    GameObject& object = scene.CreateObject(std::string(ToName(language)));
    // Activation has to wait until the references below are set, because the widget wakes with
    // them.
    object.SetActive(false);
    LanguageBtn& widget = object.AddComponent<LanguageBtn>();
    widget.curSystemLanguage = language;
    widget.selectHide = selectHide;
    widget.languageBtn = &object.AddComponent<Button>();
    widget.languageText = &scene.CreateObject("name", &object.transform()).AddComponent<Text>();
    widget.selectImage = &scene.CreateObject("mark", &object.transform()).AddComponent<Image>();
    object.SetActive(true);
    return widget;
  }

  // Lists the languages whose mark is visible, in the order of the buttons given, so that a test
  // can compare the whole state of a group at once.
  std::vector<AppLanguage> Marked(const std::vector<LanguageBtn*>& buttons) {
    std::vector<AppLanguage> marked;
    for (LanguageBtn* b : buttons) {
      if (b->selectImage->enabled()) marked.push_back(b->curSystemLanguage);
    }
    return marked;
  }
};

// selectHide reverses the meaning of the mark: when true, the current language is the one without
// a mark. With Chinese current, the three buttons show English and ChineseTraditional, and when
// false just Chinese.
TEST_F(LanguageBtnTest, MarksFollowTheChosenLanguageOnEveryButton) {
  for (bool selectHide : {true, false}) {
    SCOPED_TRACE(selectHide ? "marks hide on the current language" : "marks show on the current language");
    std::vector<LanguageBtn*> buttons{&MakeButton(AppLanguage::Chinese, selectHide),
                                      &MakeButton(AppLanguage::English, selectHide),
                                      &MakeButton(AppLanguage::ChineseTraditional, selectHide)};
    // The first round leaves ChineseTraditional current, so the second has to be brought back to
    // Chinese before its buttons start.
    localization->SetLanguage(AppLanguage::Chinese);
    engine.Frame(0.1);  // starts the buttons
    EXPECT_EQ(buttons[0]->languageText->text, "简体中文");
    EXPECT_EQ(buttons[1]->languageText->text, "English");
    EXPECT_EQ(buttons[2]->languageText->text, "繁體中文");
    using enum AppLanguage;
    EXPECT_EQ(Marked(buttons), (selectHide ? std::vector{English, ChineseTraditional} : std::vector{Chinese}));

    ASSERT_TRUE(Click(*buttons[1]));
    EXPECT_EQ(Stored(), "English");
    EXPECT_EQ(localization->curLanguage, English);
    EXPECT_EQ(localization->GetString("network_error_button"), "OK");
    EXPECT_EQ(Marked(buttons), (selectHide ? std::vector{Chinese, ChineseTraditional} : std::vector{English}));

    ASSERT_TRUE(Click(*buttons[2]));
    EXPECT_EQ(Stored(), "ChineseTraditional");
    EXPECT_EQ(Marked(buttons), (selectHide ? std::vector{Chinese, English} : std::vector{ChineseTraditional}));
    // Removes this round's buttons, and the frame completes their destruction, so that the next
    // round runs with its own three alone.
    for (LanguageBtn* b : buttons) engine.Destroy(b->gameObject());
    engine.Frame(0.1);
  }
}

TEST_F(LanguageBtnTest, OnlyEnabledButtonsHearTheChangeAndGoneOnesAreForgotten) {
  LanguageBtn& chinese = MakeButton(AppLanguage::Chinese);
  LanguageBtn& english = MakeButton(AppLanguage::English);
  LanguageBtn& korean = MakeButton(AppLanguage::Korean);
  engine.Frame(0.1);
  // Chinese is current and selectHide defaults to true, so the Chinese button starts without its
  // mark and the English one with it.
  ASSERT_TRUE(chinese.selectImage->enabled() == false && english.selectImage->enabled());

  chinese.SetEnabled(false);
  ASSERT_TRUE(Click(english));
  // With English current the mark would be visible had the button been told, so its absence shows
  // that no change arrived.
  EXPECT_FALSE(chinese.selectImage->enabled());  // did not hear it while disabled
  chinese.SetEnabled(true);

  // The next language change must not reach this destroyed button.
  engine.Destroy(english.gameObject());
  engine.Frame(0.1);
  // A language without a file becomes current; the texts loaded before stay.
  ASSERT_TRUE(Click(korean));
  // Korean is stored and made current although it has no texts; "OK" below still comes from the
  // English file loaded by the earlier click.
  EXPECT_EQ(Stored(), "Korean");
  EXPECT_EQ(localization->curLanguage, AppLanguage::Korean);
  EXPECT_EQ(localization->GetString("network_error_button"), "OK");
  // The button is enabled again and its language is no longer current, so its mark is back.
  EXPECT_TRUE(chinese.selectImage->enabled());
  EXPECT_FALSE(korean.selectImage->enabled());
}

class ChangeLanguagePanelTest : public LanguageWidgetTest {
 protected:
  // Returns a panel that has already been started by one frame, so callers can check its index and
  // name text at once. Its change event counts into changes.
  ChangeLanguagePanel& MakePanel(std::vector<AppLanguage> list, bool changeNow) {
    GameObject& object = scene.CreateObject("ChangeLanguage");
    object.SetActive(false);
    ChangeLanguagePanel& widget = object.AddComponent<ChangeLanguagePanel>();
    widget.languageList = std::move(list);
    widget.changeNow = changeNow;
    widget.languageBtn = &object.AddComponent<Button>();
    widget.languageNameText = &scene.CreateObject("name", &object.transform()).AddComponent<Text>();
    // The listener writes to the fixture, so presses on several panels of one test add up in the
    // same counter.
    widget.languageChangeEvent.AddListener([this] { ++changes; });
    object.SetActive(true);
    engine.Frame(0.1);
    return widget;
  }

  int changes = 0;
};

// With two entries and a start at index 0, the first press moves to English, the second wraps to
// Chinese and the third moves to English again. After each press the language, store, name, texts
// and event count must agree.
TEST_F(ChangeLanguagePanelTest, EachPressAlternatesStoresAndShowsTheLanguage) {
  ChangeLanguagePanel& panel = MakePanel({AppLanguage::Chinese, AppLanguage::English}, true);
  EXPECT_EQ(panel.curLanguageIndex, 0);
  EXPECT_EQ(panel.languageNameText->text, "简体中文");

  // What must hold after one press: the language, its stored name, the name on the panel and the
  // text of network_error_button.
  struct Step {
    AppLanguage language;
    const char* stored;
    const char* shown;
    const char* text;
  };
  const Step steps[] = {{AppLanguage::English, "English", "English", "OK"},
                        {AppLanguage::Chinese, "Chinese", "简体中文", "好的"},
                        {AppLanguage::English, "English", "English", "OK"}};
  int press = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("press " + std::to_string(++press));
    ASSERT_TRUE(Click(panel));
    EXPECT_EQ(localization->curLanguage, step.language);
    EXPECT_EQ(Stored(), step.stored);
    EXPECT_EQ(panel.languageNameText->text, step.shown);
    EXPECT_EQ(localization->GetString("network_error_button"), step.text);
    EXPECT_EQ(changes, press);
  }
}

TEST_F(ChangeLanguagePanelTest, StartsAtTheLastEntryOfTheCurrentLanguage) {
  using enum AppLanguage;
  // Chinese stands at 1 and 3 and the later one is taken. The list in the next line lacks the
  // current language, so the index falls back to 0.
  EXPECT_EQ(MakePanel({English, Chinese, Japanese, Chinese}, true).curLanguageIndex, 3);
  EXPECT_EQ(MakePanel({English, Japanese}, true).curLanguageIndex, 0);
}

// With changeNow off a press moves curLanguageIndex from 0 to 1, 2 and back to 0, but leaves the
// language, the store and the shown name alone and raises no event.
TEST_F(ChangeLanguagePanelTest, WithoutChangeNowAPressOnlyMovesOnInTheList) {
  using enum AppLanguage;
  ChangeLanguagePanel& panel = MakePanel({Chinese, English, Japanese}, false);
  EXPECT_EQ(panel.languageNameText->text, "简体中文");
  const std::string stored = Stored();
  for (int expected : {1, 2, 0}) {
    ASSERT_TRUE(Click(panel));
    EXPECT_EQ(panel.curLanguageIndex, expected);
  }
  EXPECT_EQ(localization->curLanguage, Chinese);
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(panel.languageNameText->text, "简体中文");
  EXPECT_EQ(changes, 0);
  // The event can still be raised by hand, without a press.
  panel.TriggerLanguageChangeEvent();
  EXPECT_EQ(changes, 1);
}

// An empty list has no next entry, so a press must leave the language alone and raise no event,
// whichever way changeNow is set.
TEST_F(ChangeLanguagePanelTest, AnEmptyListChangesNothing) {
  LogCapture log;
  for (bool changeNow : {true, false}) {
    ChangeLanguagePanel& panel = MakePanel({}, changeNow);
    ASSERT_TRUE(Click(panel));
    EXPECT_EQ(localization->curLanguage, AppLanguage::Chinese);
    EXPECT_EQ(changes, 0);
  }
  // Asks for at least one warning over both rounds together, not one from each panel.
  EXPECT_FALSE(log.warnings.empty());
}

}  // namespace
