/*
 * Exercises the path of a reward request through SDKManagerV2, which answers with the thank-you
 * letter or passes the request to an ad provider. The choice rests on curShowAdCount: a reward
 * from an ad raises it, taking the letter puts it back to zero, and the letter is due once it
 * reaches thankShowAdCount. RewardFixture builds the shell with the switches of a test, and the
 * tests then act as both the player pressing the letter's button and the ad network calling back.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/bootstrap/ShellObjects.h"
#include "shell/sdk/AdmobSDK.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/sdk/TapAdn.h"
#include "shell/sdk/ThanksUI.h"
#include "shell/sdk/TopOnRewardVideo.h"
#include "shell/sdk/TopOnSDK.h"

namespace {

using namespace shelltest;

// The shell's objects with the SDK switches a test picks, a thank-you letter served by the
// fake interface, and the first frame run.
class RewardFixture : public ShellFixture {
 public:
  explicit RewardFixture(const std::function<void(BuildSettings&)>& switches) {
    // The switches must be set before the shell objects are built from the settings. Being offline
    // comes first, so Main's start step leaves the SDKs alone and the fixture starts them itself.
    Configure([&](BuildSettings& s) {
      s.offline = true;
      switches(s);
    });
    BuildShellObjects(engine->ActiveScene(), settings);
    ShellUiHost::Get().Attach(ui);
    GameObject& letterObject = engine->ActiveScene().Instantiate(ThanksUI::MakeTemplate());
    letterObject.SetActive(true);
    letter = letterObject.GetComponent<ThanksUI>();
    // The fake interface hands out this letter through thanksUI, so it is linked before the first
    // frame and before any request.
    ui.letter = letter;
    engine->Frame(0.02);
    manager = &SDKManagerV2::Instance();
    // Offline, Main never started the SDKs; switch the adapters on as an online start does.
    manager->InitSDKManager();
  }

  /// Asks for a reward; returns how many rewards were granted by the request and its letter.
  int Request(bool notUseThanks = false) {
    // The callback refers to this local, so Request counts only rewards given before it returns. A
    // test that rewards later through an adapter must keep its own counter alive.
    int granted = 0;
    manager->ShowRewardVideo([&granted] { ++granted; }, notUseThanks);
    if (letter->IsShow()) letter->getRewardBtn->onClick.Invoke();
    return granted;
  }

  ThanksUI* letter = nullptr;
  SDKManagerV2* manager = nullptr;
};

TEST(RewardVideo, AdmobPlaceholderNeverRewardsSoTheLetterNeverComes) {
  RewardFixture f([](BuildSettings& s) { s.Admob = true; });
  // Five requests go well past the two rewards that bring the letter, yet the count stays at zero
  // because it follows rewards and not requests.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Request(), 0);
  EXPECT_EQ(f.manager->curShowAdCount, 0);
  EXPECT_FALSE(f.letter->IsShow());
}

TEST(RewardVideo, ZeroAdsNeededMeansEveryRequestShowsTheLetter) {
  RewardFixture f([](BuildSettings& s) {
    s.Admob = true;
    // A count of zero already meets a need of zero, so the provider is never reached.
    s.thankShowAdCount = 0;
  });
  for (int i = 0; i < 3; ++i) {
    f.manager->ShowRewardVideo([] {}, false);
    EXPECT_TRUE(f.letter->IsShow());
    // Closed without pressing the reward button, and the letter still comes at the next request.
    f.letter->Hide();
  }
  EXPECT_EQ(f.Request(), 1);
  EXPECT_EQ(f.manager->curShowAdCount, 0);
}

TEST(RewardVideo, LetterComesAfterTwoAdRewardsAndThenEveryThirdRequest) {
  RewardFixture f([](BuildSettings& s) { s.tapAdn = true; });
  TapAdn& tapAdn = *f.manager->tapAdnSDK;
  std::vector<int> grantedBy;
  // With the shipped need of two, the count runs 1, 2, then the letter resets it to 0, and the
  // same three steps repeat, giving 1, 1, -1 twice.
  for (int i = 0; i < 6; ++i) {
    int granted = 0;
    f.manager->ShowRewardVideo([&granted] { ++granted; }, false);
    if (f.letter->IsShow()) {
      f.letter->getRewardBtn->onClick.Invoke();
      grantedBy.push_back(-granted);  // negative: granted by the letter
    } else {
      // Called only when no letter came, because a request answered by the letter passes nothing
      // new to the adapter.
      tapAdn.rewardCallBack();  // the ad network rewards the player
      grantedBy.push_back(granted);
    }
  }
  EXPECT_EQ(grantedBy, (std::vector<int>{1, 1, -1, 1, 1, -1}));
}

TEST(RewardVideo, ForbiddenLetterGoesToTheProviderAndKeepsTheCount) {
  RewardFixture f([](BuildSettings& s) { s.tapAdn = true; });
  // Two is enough for the letter under the shipped settings, so only the true argument below keeps
  // it away.
  f.manager->curShowAdCount = 2;
  int granted = 0;
  f.manager->ShowRewardVideo([&granted] { ++granted; }, true);
  EXPECT_FALSE(f.letter->IsShow());
  EXPECT_EQ(f.manager->curShowAdCount, 2);
  f.manager->tapAdnSDK->rewardCallBack();
  EXPECT_EQ(granted, 1);
  // The count is not capped at the need: a reward after a forbidden letter takes it from 2 to 3.
  EXPECT_EQ(f.manager->curShowAdCount, 3);
}

TEST(RewardVideo, AdmobWinsOverTopOnAndTopOnOnlyTellsThePlayer) {
  RewardFixture both([](BuildSettings& s) {
    s.Admob = true;
    s.TopOn = true;
  });
  EXPECT_EQ(both.Request(), 0);
  // TopOn would have left a fly tip, so an empty list shows that the request stopped at Admob.
  EXPECT_TRUE(both.ui.flyTips.empty());
}

TEST(RewardVideo, TopOnShowsNotReadyInTheCurrentLanguage) {
  RewardFixture f([](BuildSettings& s) { s.TopOn = true; });
  Localization::Instance().SetLanguage(AppLanguage::English);
  EXPECT_EQ(f.Request(), 0);
  Localization::Instance().SetLanguage(AppLanguage::Chinese);
  EXPECT_EQ(f.Request(), 0);
  // The tip is put into words at the moment of the request, so switching the language between two
  // requests gives one of each.
  EXPECT_EQ(f.ui.flyTips, (std::vector<std::string>{"Loading ad…", "广告加载中......"}));
  EXPECT_EQ(f.manager->topOnSDK->topOnRewardVideo->scenarioId, "Default");
}

TEST(RewardVideo, OnlyTapAdnStoresTheCallbackAndShowsNothing) {
  RewardFixture f([](BuildSettings& s) { s.tapAdn = true; });
  EXPECT_EQ(f.Request(), 0);
  // Checked for presence and not called, since the counter it refers to ended with Request.
  EXPECT_TRUE(static_cast<bool>(f.manager->tapAdnSDK->rewardCallBack));
  EXPECT_TRUE(f.ui.flyTips.empty());
  EXPECT_EQ(f.manager->tapAdnSDK->mediaName, "Beamora");
}

TEST(RewardVideo, NoProviderGrantsNothing) {
  RewardFixture f([](BuildSettings&) {});
  EXPECT_EQ(f.Request(), 0);
  EXPECT_FALSE(f.manager->admobSDK->gameObject().activeSelf());
}

TEST(ThanksLetter, EnglishTextsAndOnlyTheRewardButton) {
  // No provider is switched on, which shows that the letter does not depend on one.
  RewardFixture f([](BuildSettings& s) { s.thankShowAdCount = 0; });
  Localization::Instance().SetLanguage(AppLanguage::English);
  f.manager->ShowRewardVideo([] {}, false);
  ThanksUI& letter = *f.letter;
  EXPECT_EQ(letter.getRewardText->text, "Get Reward");
  EXPECT_EQ(letter.qqText->text, "QQ");
  EXPECT_EQ(letter.gameInfoText->text, "Forum");
  EXPECT_EQ(letter.contentText->text.rfind("<size=38>A thank-you from ZozavErid Studio</size>", 0), 0u);
  // The reward button has to be visible with all its parents, whereas the other two must be
  // switched off themselves, or opening the letter would bring them back.
  EXPECT_TRUE(letter.getRewardBtn->gameObject().activeInHierarchy());
  EXPECT_FALSE(letter.qqBtn->gameObject().activeSelf());
  EXPECT_FALSE(letter.gameInfoBtn->gameObject().activeSelf());
  Localization::Instance().SetLanguage(AppLanguage::ChineseTraditional);
  // The letter is still open from the first request, and its texts must change all the same.
  f.manager->ShowRewardVideo([] {}, false);
  EXPECT_EQ(letter.getRewardText->text, "獲得獎勵");
  EXPECT_NE(letter.contentText->text.find("<color=red>廣告無需觀看</color>"), std::string::npos);
}

}  // namespace
