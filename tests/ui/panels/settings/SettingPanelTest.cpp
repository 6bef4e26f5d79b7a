/*
 * Clicks through the settings panel of a launched game and checks what each click leaves behind:
 * the live state in the sound manager or player data, the stored preference, the pictures, and any
 * tip, sound, warning or opened page. Each test launches the game and then opens the panel, which
 * the fixture has already built. Sounds, tips and opened URLs are emptied by reading them, so a
 * bare call discards what came before, while warnings add up and are compared by count. The
 * gift-code tests add the shell's panel and call its callback directly in place of a service
 * reply.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../mission/GamePanelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "framework/Util.h"
#include "framework/sound/SoundManager.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "shell/bootstrap/Main.h"
#include "shell/giftcode/GiftCodeData.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/settings/BuildSettings.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMSettingPanelBuilder.h"

namespace {

using panel_test::GamePanelTest;

class SettingPanelTest : public GamePanelTest {
 protected:
  // Built while the fixture is constructed, so the base fixture's `ui` must exist by then. That
  // puts the panel in place before a test body calls Launch.
  BMSettingPanel& panel = BuildSettingPanel(ui->panelLayer);

  // The shell's gift-code panel, linked as the game scene does.
  GiftCodeUI& WireGiftCodePanel() {
    // The new panel goes under the same layer as the settings panel, which keeps only a pointer to
    // it. Tests that skip this step leave the gift-code button without a target.
    GiftCodeUI* giftCode = Util::CreateItem<GiftCodeUI>(GiftCodeUI::MakeTemplate(), &ui->panelLayer.transform());
    panel.giftCodeUI = giftCode;
    return *giftCode;
  }

  void Open() {
    panel.Show();
    Run(0.4);
  }
  bool On(const Image* image) const { return image->enabled(); }
};

// One switch of the panel: its button, what it switches, the stored key with its on and off
// values, and the pictures that must show the state.
struct Switch {
  std::string name;
  // The accessors take the panel or read through captures at call time, so one table row serves
  // both before and after a click.
  std::function<Button*(BMSettingPanel&)> button;
  std::function<bool()> state;
  std::string key;
  // Off is 2 for sound and music but -1 for the two player switches, so the stored value can't be
  // treated as a plain boolean.
  int storedOn, storedOff;
  std::function<std::vector<Image*>(BMSettingPanel&)> onPictures;
  // Empty for switches that have only a mark; the loops over it then check nothing.
  std::function<std::vector<Image*>(BMSettingPanel&)> offPictures;
};

TEST_F(SettingPanelTest, EverySwitchClicksFlipsItsStateStoresItAndShowsIt) {
  Launch();
  PlayerData& player = Player();
  const std::vector<Switch> switches{
      {"sound", [](BMSettingPanel& p) { return p.soundBtn; }, [this] { return sound->soundOpen; }, "SoundKorvo", 1, 2,
       [](BMSettingPanel& p) { return std::vector<Image*>{p.soundOnImage}; },
       [](BMSettingPanel& p) { return std::vector<Image*>{p.soundOffImage}; }},
      {"music", [](BMSettingPanel& p) { return p.musicBtn; }, [this] { return sound->musicOpen; }, "MusicKey", 1, 2,
       [](BMSettingPanel& p) { return std::vector<Image*>{p.musicOnImage}; },
       [](BMSettingPanel& p) { return std::vector<Image*>{p.musicOffImage}; }},
      {"flyText", [](BMSettingPanel& p) { return p.flyTextBtn; }, [&] { return player.showFlyText; }, "flyText", 1, -1,
       [](BMSettingPanel& p) { return std::vector<Image*>{p.flyTextMark}; },
       [](BMSettingPanel&) { return std::vector<Image*>{}; }},
      {"piano", [](BMSettingPanel& p) { return p.pianoBtn; }, [&] { return player.pianoSoundEffect; }, "piano", 1, -1,
       [](BMSettingPanel& p) { return std::vector<Image*>{p.pianoMark}; },
       [](BMSettingPanel&) { return std::vector<Image*>{}; }},
  };
  Open();
  for (const Switch& s : switches) {
    // Two clicks take each switch there and back, so both directions are covered whatever state it
    // starts in.
    for (int click = 0; click < 2; ++click) {
      const bool before = s.state();
      for (Image* on : s.onPictures(panel)) EXPECT_EQ(On(on), before) << s.name;
      for (Image* off : s.offPictures(panel)) EXPECT_EQ(On(off), !before) << s.name;
      // Drops earlier sounds so that exactly one click sound is expected below, even from the
      // click that turns sound off.
      Sounds();
      ASSERT_TRUE(Click(s.button(panel))) << s.name;
      EXPECT_EQ(Sounds(), std::vector<std::string>{"BtnClick"}) << s.name;
      const bool after = s.state();
      EXPECT_NE(after, before) << s.name;
      // The default 0 matches no stored value (1, 2 or -1), so a key that was never written fails
      // here.
      EXPECT_EQ(engine->Prefs().GetInt(s.key, 0), after ? s.storedOn : s.storedOff) << s.name;
      for (Image* on : s.onPictures(panel)) EXPECT_EQ(On(on), after) << s.name;
      for (Image* off : s.offPictures(panel)) EXPECT_EQ(On(off), !after) << s.name;
    }
  }
}

TEST_F(SettingPanelTest, SwitchesTurnedOffAreAppliedAtOnceAndAfterARestart) {
  Launch();
  Open();
  // One click must turn each of these off, so both have to start on. The fly-text switch may start
  // either way, so its first value is kept and its opposite expected.
  ASSERT_TRUE(sound->soundOpen && sound->musicOpen);
  const bool flyText = Player().showFlyText;
  Click(panel.soundBtn);
  Click(panel.musicBtn);
  Click(panel.flyTextBtn);
  for (AudioSource* channel : sound->audioChannels) EXPECT_TRUE(channel->mute());
  EXPECT_TRUE(sound->musicChannel->mute());

  // A restart: new managers read the stored switches; the panel shows what they applied.
  engine->Destroy(sound->gameObject());
  Run(0.1);
  // The fixture's pointer must move to the new manager, as the old one has been destroyed and the
  // checks below read through it. The shared instance has to follow before Relaunch.
  sound = &engine->ActiveScene().CreateObject("SoundManager").AddComponent<SoundManager>();
  SoundManager::SetInstance(sound);
  Relaunch();
  Run(0.1);
  EXPECT_FALSE(sound->soundOpen);
  EXPECT_FALSE(sound->musicOpen);
  EXPECT_TRUE(sound->musicChannel->mute());
  EXPECT_EQ(Player().showFlyText, !flyText);
  // The panel object outlives the restart, so it is closed and opened again before its pictures
  // are read.
  panel.Hide();
  Run(0.4);
  Open();
  EXPECT_FALSE(On(panel.soundOnImage));
  EXPECT_TRUE(On(panel.soundOffImage));
  EXPECT_FALSE(On(panel.musicOnImage));
  EXPECT_TRUE(On(panel.musicOffImage));
  EXPECT_EQ(On(panel.flyTextMark), !flyText);
}

class SettingGiftCodeTest : public SettingPanelTest {
 protected:
  // The base class, and with it `panel`, is complete before this initializer runs, so the wiring
  // can already use it.
  SettingGiftCodeTest() : giftCode(&WireGiftCodePanel()) {}

  // Opens the gift-code panel through the settings and answers it with `answer`.
  void Redeem(const GCResponseData& answer) {
    // A failed ASSERT leaves only this helper, not the calling test. The callback must have been
    // set by opening through the button, which is why it is checked before it is called.
    ASSERT_TRUE(Click(panel.giftCodeBtn));
    ASSERT_TRUE(giftCode->IsShow());
    ASSERT_TRUE(giftCode->gcCallBack);
    giftCode->gcCallBack(answer);
    Run(1);
  }

  GiftCodeUI* giftCode = nullptr;
};

// Builds an already parsed, successful answer, so tests using it skip the JSON step.
GCResponseData Answer(std::vector<GCResponseContent> items) {
  GCResponseData answer;
  answer.success = true;
  answer.content_obj = std::move(items);
  return answer;
}

TEST_F(SettingGiftCodeTest, EveryGoldEntryOfTheAnswerIsPaidWithItsOwnTipAndThePanelCloses) {
  Launch();
  Open();
  Tips();
  const BigNumber before = Player().goldCount;
  // Only the two gold entries count: 100 + 50 = 150, with one tip each. The entry of 7 between
  // them adds neither gold nor a tip.
  Redeem(Answer({{"金币", 100, "100"}, {"钻石", 7, "7"}, {"金币", 50, "50"}}));
  EXPECT_EQ(Player().goldCount, before + BigNumber(150));
  EXPECT_EQ(Tips(), (std::vector<std::string>{"金币+100", "金币+50"}));
  EXPECT_FALSE(giftCode->IsShow());
}

TEST_F(SettingGiftCodeTest, AnAnswerWithoutGoldOrWithANegativeAmountGrantsNothingAndStillCloses) {
  Launch();
  Open();
  Tips();
  const BigNumber before = Player().goldCount;
  // Three ways to grant nothing: no entries, a name with a trailing space that must not match, and
  // a negative amount. Each round reopens the gift-code panel, so it must have closed after the
  // one before.
  for (const GCResponseData& answer : {Answer({}), Answer({{"金币 ", 10, "10"}}), Answer({{"金币", -500, "-500"}})}) {
    Redeem(answer);
    EXPECT_EQ(Player().goldCount, before);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(giftCode->IsShow());
  }
}

// Amounts as services send them: each whole amount is paid in full, anything else is skipped
// with one warning and no tip.
TEST_F(SettingGiftCodeTest, AWholeAmountInAnyFormIsPaidInFullAndAnyOtherIsSkippedWithAWarning) {
  Launch();
  Open();
  Tips();
  struct Case {
    const char* number;
    const char* tip;  ///< none: nothing is paid
    double paid;
  };
  // The tip shortens the amount by cutting, not rounding: 99999999999 reads 99.99B while all of it
  // is paid. The limit lies between 9007199254740991, which is paid, and 9007199254740992, which
  // is not.
  for (const Case& c : {Case{"99999999999", "金币+99.99B", 99999999999.0}, Case{"100.0", "金币+100", 100},
                        Case{"\"100\"", "金币+100", 100}, Case{"0", nullptr, 0}, Case{"1.5", nullptr, 0},
                        Case{"\"abc\"", nullptr, 0}, Case{"null", nullptr, 0},
                        // 2^53 and beyond: no gift is that large, and 1e308 would be astronomical gold.
                        Case{"9007199254740991", "金币+9a", 9007199254740991.0}, Case{"9007199254740992", nullptr, 0},
                        Case{"\"9007199254740993\"", nullptr, 0}, Case{"1e308", nullptr, 0},
                        Case{"18446744073709551615", nullptr, 0}}) {
    SCOPED_TRACE(c.number);
    // The number is spliced in raw, so a case with its own quotes becomes a JSON string and null a
    // JSON null. Parsing must succeed for all of them; a bad amount is refused only when it is
    // paid out.
    const auto answer =
        ParseGCResponseData(std::string(R"({"content_obj":[{"name":"金币","number":)") + c.number + "}]}");
    ASSERT_TRUE(answer);
    const BigNumber before = Player().goldCount;
    const size_t warningsBefore = Warnings().size();
    Redeem(*answer);
    EXPECT_EQ(Player().goldCount, before + BigNumber(c.paid));
    EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    // Zero is a whole amount, so it pays nothing without a warning; the other cases without a tip
    // must each add one.
    const bool skipped = !c.tip && std::string(c.number) != "0";
    EXPECT_EQ(Warnings().size(), warningsBefore + (skipped ? 1 : 0));
  }
}

TEST_F(SettingPanelTest, TheLegalLinksOpenTheShellsPagesAndDoNothingWithoutTheShell) {
  Launch();
  Open();
  Platform& platform = engine->Subsystem<Platform>();
  // Without the shell's app object each click only sounds and warns.
  ASSERT_TRUE(Click(panel.ysBtn));
  ASSERT_TRUE(Click(panel.yhBtn));
  EXPECT_TRUE(platform.TakeOpenedUrls().empty());
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"BtnClick", "BtnClick"}));

  // With the shell's app object the pages open; the channel here is none of the global stores.
  GameObject& holder = engine->ActiveScene().CreateObject("Main");
  // Made inactive before Main is added, so the component joins an object that isn't running. The
  // links only need the instance to be set.
  holder.SetActive(false);
  Main::SetInstance(&holder.AddComponent<Main>());
  ASSERT_TRUE(Click(panel.ysBtn));
  ASSERT_TRUE(Click(panel.yhBtn));
  const BuildSettings& settings = BuildSettings::Current();
  // The order follows the clicks, privacy page first. The earlier read emptied the list, so just
  // these two remain.
  EXPECT_EQ(platform.TakeOpenedUrls(), (std::vector<std::string>{settings.privacyUrl, settings.userAgreementUrl}));
}

TEST_F(SettingPanelTest, WithoutAGiftCodePanelTheButtonOnlyClicks) {
  Launch();
  Open();
  Sounds();
  ASSERT_TRUE(Click(panel.giftCodeBtn));
  EXPECT_EQ(Sounds(), std::vector<std::string>{"BtnClick"});
  // Counts from the start of the test, so a warning raised by launching or opening would fail it
  // too.
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace
