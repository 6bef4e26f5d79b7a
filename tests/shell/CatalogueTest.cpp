/*
 * Covers the list of other titles and the addresses opened from it. The first tests check the
 * shipped catalogue and Main's lookups, which leave out the running title. The store tests then
 * build Main for one channel at a time, call an opening method and compare the addresses recorded
 * by the platform. Taking that record also empties it, so each comparison sees only the calls made
 * since the last take. The final test sends sharing and package checks through the fake Android
 * bridge.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShellTestSupport.h"
#include "framework/localization/Localization.h"
#include "shell/bootstrap/Catalogue.h"
#include "shell/bootstrap/Main.h"
#include "shell/util/CommunityLinks.h"

namespace {

using namespace shelltest;

// Each address field gets its own short text, so the recorded address tells which field was
// chosen.
ZozavEridData Pages() {
  ZozavEridData data;
  data.gameType = EGameType::Tidemoss;
  data.androidUrl = "gp";
  data.android_TAP_URL = "tap";
  data.android_3839_URL = "kb";
  data.android_COOL_URL = "cool";
  data.android_4399_URL = "4399";
  return data;
}

TEST(Catalogue, ShippedDataDescribesEveryOtherTitleOnceWithAnIcon) {
  ShellFixture f;
  const Catalogue catalogue = Catalogue::Load(f.engine->Assets());
  ASSERT_EQ(catalogue.titles.size(), 37u);
  std::set<EGameType> seen;
  for (const ZozavEridData& title : catalogue.titles) {
    EXPECT_NE(title.gameType, EGameType::Beamora);
    EXPECT_NE(title.gameType, EGameType::None);
    // insert reports false for a type already in the set, which is how a duplicate title shows up.
    EXPECT_TRUE(seen.insert(title.gameType).second) << ToName(title.gameType);
    EXPECT_FALSE(title.name.empty());
    EXPECT_FALSE(title.nameEn.empty());
    EXPECT_FALSE(title.introduceEn.empty());
    EXPECT_FALSE(title.android_TAP_URL.empty());
    EXPECT_TRUE(title.imagePath.empty());
    EXPECT_TRUE(f.engine->Assets().Exists("UI/Art/ICON/" + title.iconName + ".png")) << title.iconName;
  }
  EXPECT_FALSE(catalogue.adGameList.empty());
  // An advertised title without a catalogue entry could not be looked up, so the set filled above
  // doubles as the list of allowed types.
  for (EGameType type : catalogue.adGameList) EXPECT_TRUE(seen.count(type)) << ToName(type);
  // Kept apart from the 37 titles; Main adds it on AppleStore builds only, which gives 38 in the
  // next test.
  EXPECT_TRUE(catalogue.appleStoreEntry.has_value());
}

TEST(Catalogue, AppleStoreBuildsListTheExtraEntry) {
  for (const auto& [channel, count] : {std::pair{EChannelType::TapTap, 37u}, std::pair{EChannelType::AppleStore, 38u}}) {
    ShellFixture f;
    EXPECT_EQ(MainOn(f, channel).zozavEridDataList.size(), count) << ToName(channel);
  }
}

TEST(Catalogue, NamesFollowTheCurrentLanguage) {
  ShellFixture f;
  // Fetched once, before the language changes: the names are worked out at each call, so the same
  // entry answers in the new language.
  const ZozavEridData* title = MainOn(f, EChannelType::TapTap).GetZozavEridData(EGameType::Tidemoss);
  ASSERT_NE(title, nullptr);
  Localization::Instance().SetLanguage(AppLanguage::ChineseSimplified);
  EXPECT_EQ(title->GameName(), "潮汐苔原");
  Localization::Instance().SetLanguage(AppLanguage::Japanese);
  // A language without a text of its own falls back to the English one.
  EXPECT_EQ(title->GameName(), "Tidemoss");
  EXPECT_EQ(title->GameIntroduce(), title->introduceEn);
}

TEST(Catalogue, LookupsNeverHandOutThisTitle) {
  ShellFixture f;
  Main& main = MainOn(f, EChannelType::TapTap);
  EXPECT_EQ(main.GetZozavEridData(EGameType::Beamora), nullptr);
  EXPECT_EQ(main.GetCurZozavEridData(), nullptr);
  EXPECT_FALSE(main.curGameData.has_value());
  // The pick is random, so it is repeated. With even odds over 38 entries, a running title wrongly
  // left in the pool would escape 200 draws only about once in 200 runs.
  for (int i = 0; i < 200; ++i) {
    const ZozavEridData* pick = main.GetRandomZozavEridData();
    ASSERT_NE(pick, nullptr);
    EXPECT_NE(pick->gameType, main.gameType);
  }
  // The list now holds a single entry, and the next line makes that entry the running title.
  main.zozavEridDataList.assign(1, Pages());
  main.gameType = EGameType::Tidemoss;
  EXPECT_EQ(main.GetRandomZozavEridData(), nullptr);  // no other title: none, not an endless draw
  main.adGameList.clear();
  EXPECT_EQ(main.GetRandomAdGameData(), nullptr);
}

TEST(StorePage, ByChannelAndByHykbFlag) {
  struct Case {
    EChannelType channel;
    const char* normal;
    const char* kb;
  };
  // The columns are the page without and with the HYKB flag. The flag wins on all listed channels
  // except GooglePlay, and channels without a page of their own use the tap page.
  const Case cases[] = {{EChannelType::GooglePlay, "gp", "gp"},  {EChannelType::HYKB, "kb", "kb"},
                        {EChannelType::CoolApk, "cool", "kb"},   {EChannelType::Game4399, "4399", "kb"},
                        {EChannelType::TapTap, "tap", "kb"},     {EChannelType::AppleStore, "tap", "kb"},
                        {EChannelType::WDJ, "tap", "kb"},        {EChannelType::None, "tap", "kb"}};
  const ZozavEridData data = Pages();
  for (const Case& c : cases) {
    ShellFixture f;
    Main& main = MainOn(f, c.channel);
    // Both calls are recorded in order, so one comparison covers both columns.
    main.OpenGameOnMarket(&data, false);
    main.OpenGameOnMarket(&data, true);
    EXPECT_EQ(f.platform().TakeOpenedUrls(), (std::vector<std::string>{c.normal, c.kb})) << ToName(c.channel);
  }
}

TEST(StorePage, WithoutDataNothingOpens) {
  ShellFixture f;
  Main& main = MainOn(f, EChannelType::TapTap);
  LogLines log;
  main.OpenGameOnMarket(nullptr, false);
  // The running title has no catalogue entry, so this ends in the same null case as the call
  // above.
  main.OpenCurGameOnMarket(true);
  EXPECT_TRUE(f.platform().TakeOpenedUrls().empty());
  EXPECT_TRUE(log.Has("data is null"));
}

TEST(StorePage, LegalPagesAndCommunityLinksByChannel) {
  struct Case {
    EChannelType channel;
    std::string privacy, moreGame;
  };
  // Expected addresses come from the shipped settings, so editing an address there needs no change
  // here.
  const BuildSettings s = BuildSettings::Load(BEAMORA_ASSET_DIR);
  const Case cases[] = {{EChannelType::GooglePlay, s.privacyGlobalUrl, s.googlePlayDeveloperUrl},
                        {EChannelType::AppleStore, s.privacyGlobalUrl, s.tapTapDeveloperUrl},
                        {EChannelType::HYKB, s.privacyUrl, s.hykbDeveloperUrl},
                        {EChannelType::CoolApk, s.privacyUrl, s.tapTapDeveloperUrl},
                        {EChannelType::None, s.privacyUrl, s.tapTapDeveloperUrl}};
  for (const Case& c : cases) {
    ShellFixture f;
    Main& main = MainOn(f, c.channel);
    main.OpenPrivacy();
    Util::MoreGame();
    EXPECT_EQ(f.platform().TakeOpenedUrls(), (std::vector<std::string>{c.privacy, c.moreGame})) << ToName(c.channel);
  }
}

TEST(StorePage, FourThousandBuildsShowTheirOwnPageAndAgeTipNeedsAPage) {
  ShellFixture f;
  Main& main = MainOn(f, EChannelType::Game4399);
  LogLines log;
  Util::MoreGame();
  EXPECT_TRUE(log.Has("data is null"));  // this title has no catalogue entry
  main.OpenAgeTip();
  EXPECT_TRUE(log.Has("暂未设置适龄提示URL，，请设置"));
  // Switches to a title that has an age-tip page. The empty address in the expected list was
  // recorded before this point; the platform records an empty address without opening it.
  main.gameType = EGameType::Glimmerfold;
  main.OpenAgeTip();
  Util::OpenOnMarket("com.zozaverid.tidemoss");
  // Traces the query encoding: & becomes %26, = becomes %3D, a space becomes +, # becomes %23, /
  // becomes %2F, and ü becomes its two UTF-8 bytes %C3%BC. Unencoded, the & would start a second
  // parameter and the # would cut the address off.
  Util::OpenOnMarket("a.b&hl=en c#top/ü");
  EXPECT_EQ(f.platform().TakeOpenedUrls(),
            (std::vector<std::string>{"", f.settings.ageTipUrls.at("Glimmerfold"),
                                      f.settings.marketUrl + "/details?id=com.zozaverid.tidemoss",
                                      f.settings.marketUrl + "/details?id=a.b%26hl%3Den+c%23top%2F%C3%BC"}));
}

TEST(AndroidOnly, ShareAndInstalledPackagesGoThroughTheBridge) {
  ShellFixture f;
  Main& desktop = MainOn(f, EChannelType::TapTap);
  EXPECT_FALSE(desktop.CheckInstall("com.zozaverid.tidemoss"));
  FakeAndroidBridge& android = f.UseAndroid();
  android.packages = {"com.zozaverid.tidemoss", "org.example.other"};
  EXPECT_TRUE(desktop.CheckInstall("com.zozaverid.tidemoss"));
  EXPECT_FALSE(desktop.CheckInstall("com.zozaverid.yarnspire"));
  desktop.AndroidNativeShare("come and play");
  // The package checks above leave no entry here, so Share is the only recorded call.
  ASSERT_EQ(android.calls.size(), 1u);
  EXPECT_EQ(android.calls[0].method, "Share");
  EXPECT_EQ(android.calls[0].argument, "come and play");
  f.platform().isEditor = true;
  EXPECT_FALSE(desktop.CheckInstall("com.zozaverid.tidemoss"));
  // Two walks for the two checks made on Android. The desktop check and the editor check answer
  // false without asking the bridge.
  EXPECT_EQ(android.packageWalks, 2);
}

}  // namespace
