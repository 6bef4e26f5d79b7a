/*
 * Drives the consent panel, the SDK manager that asks for consent and the pages both can lead to,
 * inside one ShellFixture engine. The fixture configures the page addresses before it instantiates
 * the panel, and a test then opens the panel directly with ShowPrivacyUI or lets GatedManager
 * bring it up. Answers are given by invoking the buttons' onClick. Results are read from the
 * panel, the stored preferences, the opened addresses and the engine's pending quit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ShellTestSupport.h"
#include "shell/bootstrap/Main.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/sdk/SDKManager.h"

namespace {

using shelltest::ShellFixture;

/// The middle of the first appearance of `phrase` in the text, in its local units.
Vector2 MiddleOf(PrivacyHyperText& text, const std::string& phrase) {
  // Both strings are decoded because glyphs are looked up by character, not by UTF-8 byte. For the
  // six characters of 《用户协议》 the glyph taken is at + 3, the fourth. The phrase must occur in the
  // text.
  const std::u32string wanted = DecodeUtf8(phrase);
  const size_t at = DecodeUtf8(text.text).find(wanted);
  const PlacedGlyph& glyph = text.Layout().glyphs.at(at + wanted.size() / 2);
  return {glyph.x + glyph.advance / 2, glyph.baseline + glyph.size * 0.3f};
}

class PrivacyConsentTest : public ::testing::Test {
 protected:
  PrivacyConsentTest() {
    f.Configure([](BuildSettings& s) {
      s.privacyUrl = "https://privacy.test/cn";
      s.privacyGlobalUrl = "https://privacy.test/global";
      s.userAgreementUrl = "https://privacy.test/agreement";
    });
    GameObject& object = f.engine->ActiveScene().Instantiate(PrivacyUI::MakeTemplate());
    object.SetActive(true);
    panel = object.GetComponent<PrivacyUI>();
  }
  void Frame() { f.engine->Frame(0.05); }
  std::vector<std::string> Opened() { return f.platform().TakeOpenedUrls(); }

  /// An SDK manager asking `panel` for consent, with a Main of the given channel.
  SDKManager& GatedManager(EChannelType channel) {
    GameObject& mainObject = f.engine->ActiveScene().CreateObject("Main");
    mainObject.SetActive(false);  // only read here; it does not start the shell
    Main& main = mainObject.AddComponent<Main>();
    main.channelType = channel;
    main.gameType = EGameType::Beamora;
    // Set before the SDK manager is activated, so that the channel under test is in place when
    // consent is asked for.
    Main::SetInstance(&main);
    GameObject& sdkObject = f.engine->ActiveScene().CreateObject("SDKManager");
    // Kept inactive until privacyUI is assigned; activating it earlier would start the manager
    // without a panel to show.
    sdkObject.SetActive(false);
    SDKManager& sdk = sdkObject.AddComponent<SDKManager>();
    sdk.privacyUI = panel;
    sdkObject.SetActive(true);
    Frame();
    return sdk;
  }
  // Looks at the key's presence, not its value, so a refusal that stored 0 would be noticed as
  // well.
  bool Consented() { return f.engine->Prefs().HasKey(std::string(SDKManager::showPrivacyKey)); }

  ShellFixture f;
  PrivacyUI* panel = nullptr;
};

TEST_F(PrivacyConsentTest, ShowFillsInTheTitleAndTheLabels) {
  Frame();
  // The cancel label is left empty on purpose: the last check expects 拒绝 in its place, while a
  // given label is shown as it is.
  panel->ShowPrivacyUI("Agree", "", nullptr, nullptr);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->privacyText->text.find("GameName"), std::string::npos);
  EXPECT_NE(panel->privacyText->text.find("Beamora"), std::string::npos);
  EXPECT_EQ(panel->okText->text, "Agree");
  EXPECT_EQ(panel->cancelText->text, "拒绝");
}

TEST_F(PrivacyConsentTest, LinksOpenTheirPagesAndLeaveThePanelOpen) {
  Frame();
  panel->ShowPrivacyUI("同意", "拒绝", nullptr, nullptr);
  EXPECT_TRUE(panel->hyperText->ClickAt(MiddleOf(*panel->hyperText, "《用户协议》")));
  EXPECT_TRUE(panel->hyperText->ClickAt(MiddleOf(*panel->hyperText, "《隐私政策》")));
  // The order counts: addresses are compared in the order of the taps, agreement first.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://privacy.test/agreement", "https://privacy.test/cn"}));
  EXPECT_TRUE(panel->IsShow());
}

TEST_F(PrivacyConsentTest, AgreeStoresTheConsentAndClosesThePanel) {
  SDKManager& sdk = GatedManager(EChannelType::HYKB);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->okText->text, "同意");
  panel->okButton->onClick.Invoke();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(f.engine->Prefs().GetInt(std::string(SDKManager::showPrivacyKey)), 1);
  // The same manager reports the stored consent at once, without being started again.
  EXPECT_TRUE(sdk.SkipsConsent());
}

TEST_F(PrivacyConsentTest, RefuseQuitsOnAndroidAndStoresNothing) {
  // Switched before the manager exists, so its whole start-up runs as on Android.
  f.UseAndroid();
  SDKManager& sdk = GatedManager(EChannelType::TapTap);
  ASSERT_TRUE(panel->IsShow());
  panel->cancelButton->onClick.Invoke();
  EXPECT_TRUE(f.engine->quitPending());
  EXPECT_FALSE(Consented());
  EXPECT_FALSE(sdk.SkipsConsent());  // the next start asks again
}

TEST_F(PrivacyConsentTest, RefuseElsewhereChangesNothing) {
  SDKManager& sdk = GatedManager(EChannelType::None);
  ASSERT_TRUE(panel->IsShow());
  panel->cancelButton->onClick.Invoke();
  // A frame passes first, so that a quit or a closing put off to the next update would be caught
  // too.
  Frame();
  EXPECT_FALSE(f.engine->quitPending());
  EXPECT_TRUE(panel->IsShow());
  EXPECT_FALSE(Consented());
  EXPECT_FALSE(sdk.SkipsConsent());
}

TEST_F(PrivacyConsentTest, OpenPrivacyPicksThePageByChannel) {
  struct Case {
    EChannelType channel;
    std::string page;
  };
  const Case cases[] = {{EChannelType::None, "https://privacy.test/cn"},
                        {EChannelType::TapTap, "https://privacy.test/cn"},
                        {EChannelType::GooglePlay, "https://privacy.test/global"},
                        {EChannelType::AppleStore, "https://privacy.test/global"}};
  GameObject& object = f.engine->ActiveScene().CreateObject("Main");
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  for (const Case& c : cases) {
    // One Main serves all cases, so the channel has to be read on each call. Opened() empties the
    // list, which leaves just the current page to compare.
    main.channelType = c.channel;
    main.OpenPrivacy();
    EXPECT_EQ(Opened(), std::vector<std::string>{c.page}) << ToName(c.channel);
  }
  main.OpenUserAgreement();
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://privacy.test/agreement"});
}

}  // namespace
