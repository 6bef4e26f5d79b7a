/*
 * Builds the promotion carousel, button and card on a running engine, presses their buttons and
 * checks the texts shown and the addresses opened. A widget is created, given its data and run for
 * a frame before its onClick is invoked. Opened addresses are then taken from the platform, or
 * read from the fake Android bridge when the click should go to an app. Tests that promote a
 * listed title first call MainOn, which sets the channel and builds the catalogue.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/promo/AdsPanel.h"
#include "shell/promo/ZozavEridButton.h"
#include "shell/promo/ZozavEridItem.h"

namespace {

using namespace shelltest;

// Instantiates a template and switches it on. T must sit on the template's root object, because
// the result of GetComponent is dereferenced at once. A widget may switch itself off during
// activation; the hiding test reads exactly that from the returned reference.
template <class T>
T& Build(ShellFixture& f, const Template& tpl) {
  GameObject& object = f.engine->ActiveScene().Instantiate(tpl);
  object.SetActive(true);
  return *object.GetComponent<T>();
}

AdsPanel& Carousel(ShellFixture& f, std::vector<AdsPanelData> data) {
  AdsPanel& panel = Build<AdsPanel>(f, AdsPanel::MakeTemplate());
  // The entries go in before the first frame. An empty list does not stay empty: after the frame
  // it holds two default entries.
  panel.data = std::move(data);
  f.engine->Frame(0.02);
  return panel;
}

TEST(Carousel, StepsWrapAtBothEnds) {
  ShellFixture f;
  AdsPanel& panel = Carousel(f, {AdsPanelData::Make(ETipType::OPEN_URL, "", "page", "A"),
                                 AdsPanelData::Make(ETipType::QUN, "", "group", "B")});
  panel.ShowAds();
  EXPECT_TRUE(panel.IsShow());
  // Fixes the starting point whatever entry ShowAds began with, so the steps below run 0, 1, 0
  // and, going left, 1 again.
  panel.Show(0);
  panel.rightButton->onClick.Invoke();
  EXPECT_EQ(panel.curIndex, 1);
  EXPECT_EQ(panel.freeButtonText->text, "加群");
  EXPECT_EQ(panel.background->sprite.path, "UI/Art/AdsImage/B");
  panel.rightButton->onClick.Invoke();
  EXPECT_EQ(panel.curIndex, 0);
  EXPECT_EQ(panel.freeButtonText->text, "免费玩");
  panel.leftButton->onClick.Invoke();
  EXPECT_EQ(panel.curIndex, 1);
  // With two entries, 2 is just past the end, so the call must leave the index at 1.
  panel.Show(2);
  EXPECT_EQ(panel.curIndex, 1);
}

TEST(Carousel, FreePlayActsOnTheShownEntryThenClosesForGood) {
  ShellFixture f;
  AdsPanel& panel = Carousel(f, {AdsPanelData::Make(ETipType::APP_STORE, "com.zozaverid.tidemoss", "", "A")});
  panel.ShowAds();
  GameObject& object = panel.gameObject();
  panel.freePlayButton->onClick.Invoke();
  EXPECT_EQ(f.platform().TakeOpenedUrls(),
            (std::vector<std::string>{f.settings.marketUrl + "/details?id=com.zozaverid.tidemoss"}));
  EXPECT_TRUE(object.destroyRequested());
}

TEST(Carousel, DefaultsPromoteATitleAndTheGroupAndAnEmptyCarouselStaysHidden) {
  ShellFixture f;
  AdsPanel& panel = Carousel(f, {});
  // Stops the test here on a wrong size, since the next lines index both entries.
  ASSERT_EQ(panel.data.size(), 2u);
  EXPECT_EQ(panel.data[0].tipType, ETipType::OPEN_URL);
  EXPECT_EQ(panel.data[1].tipType, ETipType::QUN);
  EXPECT_EQ(panel.data[1].url, f.settings.qqGroupUrl);
  for (const AdsPanelData& entry : panel.data) {
    // Image paths are kept without their extension, while the asset lookup needs the full file
    // name.
    EXPECT_TRUE(f.engine->Assets().Exists(entry.imagePath + ".png")) << entry.imagePath;
  }
  // Cleared after the first frame, so the defaults are already in place and ShowAds finds nothing
  // to show.
  panel.data.clear();
  panel.ShowAds();
  EXPECT_FALSE(panel.IsShow());
}

TEST(PromotionButton, ShowsItsTitleOrHidesWithoutOne) {
  ShellFixture f;
  MainOn(f, EChannelType::CoolApk);
  for (EGameType type : {EGameType::Tidemoss, EGameType::Beamora}) {
    GameObject& object = f.engine->ActiveScene().CreateObject("ZozavEridButton");
    ZozavEridButton& button = object.AddComponent<ZozavEridButton>();
    button.gameType = type;
    button.gameBtn = &object.AddComponent<Button>();
    button.nameText = &f.engine->ActiveScene().CreateObject("name", &object.transform()).AddComponent<Text>();
    // The type and both links are wired before this frame; after it the button has either filled
    // in its title or switched its own object off.
    f.engine->Frame(0.02);
    const bool listed = type == EGameType::Tidemoss;
    EXPECT_EQ(object.activeSelf(), listed) << ToName(type);
    if (!listed) continue;
    EXPECT_EQ(button.nameText->text, "潮汐苔原");
    button.gameBtn->onClick.Invoke();
    EXPECT_EQ(f.platform().TakeOpenedUrls(), (std::vector<std::string>{button.data->android_COOL_URL}));
  }
}

TEST(PromotionCard, ClickGoesToTheStoreInChineseAndToTheHykbAppInEnglish) {
  // A new fixture for each language starts with no opened addresses and no recorded bridge calls.
  for (AppLanguage language : {AppLanguage::Chinese, AppLanguage::English}) {
    ShellFixture f;
    FakeAndroidBridge& android = f.UseAndroid();
    android.channel = "TapTap";
    MainOn(f, EChannelType::TapTap);
    Localization::Instance().SetLanguage(language);
    ZozavEridItem& card = Build<ZozavEridItem>(f, ZozavEridItem::MakeTemplate());
    ASSERT_TRUE(card.gameObject().activeSelf());
    f.engine->Frame(0.02);
    // Set for both languages, yet just the English card goes to the bridge, so the flag alone does
    // not decide the target.
    card.isKb = true;
    card.btn->onClick.Invoke();
    if (language == AppLanguage::Chinese) {
      EXPECT_EQ(card.adText->text, "广告");
      EXPECT_EQ(card.moreGameText->text, "更多我们的游戏");
      EXPECT_EQ(card.name->text, card.data->name);
      EXPECT_EQ(f.platform().TakeOpenedUrls(), (std::vector<std::string>{card.data->android_TAP_URL}));
      continue;
    }
    EXPECT_EQ(card.adText->text, "AD");
    EXPECT_EQ(card.moreGameText->text, "MORE GAME");
    EXPECT_EQ(card.name->text, card.data->nameEn);
    EXPECT_TRUE(f.platform().TakeOpenedUrls().empty());
    ASSERT_FALSE(android.calls.empty());
    EXPECT_EQ(android.calls.back().method, "OpenOnHYKB");
    // The game id is looked up by the title's name; at() throws if the settings have no id for it.
    EXPECT_EQ(android.calls.back().argument, f.settings.hykbGameIds.at(std::string(ToName(card.data->gameType))));
  }
}

TEST(PromotionCard, HidesWithoutATitleOrWithoutItsIcon) {
  ShellFixture f;
  Main& main = MainOn(f, EChannelType::TapTap);
  main.adGameList.clear();
  EXPECT_FALSE(Build<ZozavEridItem>(f, ZozavEridItem::MakeTemplate()).gameObject().activeSelf());
  // From here the fake interface returns an empty sprite for each icon.
  f.ui.hasIcons = false;
  GameObject& object = f.engine->ActiveScene().Instantiate(ZozavEridItem::MakeTemplate());
  // Build is not used here because adType has to be set between creating the card and switching it
  // on.
  object.GetComponent<ZozavEridItem>()->adType = EGameType::Tidemoss;
  object.SetActive(true);
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
