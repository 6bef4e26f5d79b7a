/*
 * Checks how build and SDK settings are put together from layers: the shipped JSON file, an
 * optional local file beside it, then environment variables, with later layers winning. Each test
 * writes its files to a throw-away folder, sets variables through EnvScope where needed, loads,
 * and compares fields. LogLines lets a test look at what was logged, because a bad setting must be
 * named there without its value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellTestSupport.h"
#include "shell/settings/LayeredJson.h"
#include "shell/sdk/SDKDataV2.h"

namespace {

using namespace shelltest;
namespace fs = std::filesystem;

// A throw-away asset folder holding only the files a test writes.
class TempAssets {
 public:
  // The name depends on the process id alone, so two instances alive together would share one
  // folder. Keep one at a time, as the loop over the local layers does by making a new one in each
  // pass.
  TempAssets() : root(fs::temp_directory_path() / ("beamora-settings-" + std::to_string(::getpid()))) {
    fs::create_directories(root / "settings");
  }
  ~TempAssets() { fs::remove_all(root); }
  // Creates no folders, so files must go into settings/. The stream closes at the end of the
  // statement, which puts the text on disk before a Load.
  void Write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }

  fs::path root;
};

TEST(BuildSettings, ShippedFileFillsEveryAddressTheShellNeeds) {
  const BuildSettings s = BuildSettings::Load(BEAMORA_ASSET_DIR);
  EXPECT_EQ(s.gameType, EGameType::Beamora);
  EXPECT_EQ(s.firstScene, "Logo");
  for (const std::string* url : {&s.giftUrl, &s.activityKeyUrl, &s.checkUpdateUrl, &s.privacyUrl, &s.privacyGlobalUrl,
                                 &s.userAgreementUrl, &s.marketUrl, &s.qqGroupUrl, &s.bilibiliUrl, &s.xiaohongshuUrl,
                                 &s.hykbDeveloperUrl, &s.googlePlayDeveloperUrl, &s.tapTapDeveloperUrl}) {
    EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
  }
  EXPECT_EQ(s.nonceStr.size(), 5u);
  EXPECT_EQ(s.versionKey.size(), 16u);
  EXPECT_EQ(s.keyTag.size(), 3u);
  EXPECT_EQ(s.hykbGameIds.at("Beamora"), "");
}

// Follows one key through all layers: nonceStr goes from aaaaa to bbbbb to ccccc. The channel
// stops at the local file, and hykbGameIds, which no later layer names, keeps its shipped entry.
// Variables arrive as text and must become the field's type, such as "12" to 12 and "1" to true.
TEST(BuildSettings, LocalFileThenEnvironmentOverrideTheShippedValues) {
  TempAssets assets;
  assets.Write("settings/BuildSettings.json",
               R"({"channel": "TapTap", "nonceStr": "aaaaa", "curVersion": 3, "TopOn": false,
                   "hykbGameIds": {"Tidemoss": "1"}})");
  assets.Write("settings/BuildSettings.local.json", R"({"nonceStr": "bbbbb", "channel": "HYKB"})");
  EnvScope env;
  env.Set("BEAMORA_NONCE_STR", "ccccc");
  env.Set("BEAMORA_TOP_ON", "1");
  env.Set("BEAMORA_CUR_VERSION", "12");
  const BuildSettings s = BuildSettings::Load(assets.root);
  EXPECT_EQ(s.nonceStr, "ccccc");
  EXPECT_EQ(s.channel, EChannelType::HYKB);
  EXPECT_EQ(s.curVersion, 12);
  EXPECT_TRUE(s.TopOn);
  EXPECT_EQ(s.hykbGameIds.at("Tidemoss"), "1");
}

TEST(BuildSettings, BadValuesKeepDefaultsAndTheLogNeverShowsAValue) {
  TempAssets assets;
  assets.Write("settings/BuildSettings.json",
               R"({"channel": "Nowhere", "curVersion": "seven", "keyTag": "k7q", "versionKey": 16})");
  EnvScope env;
  env.Set("BEAMORA_NONCE_STR", "s3cr3");
  env.Set("BEAMORA_IS_DEBUG", "maybe");
  LogLines log;
  const BuildSettings s = BuildSettings::Load(assets.root);
  EXPECT_EQ(s.channel, EChannelType::None);
  EXPECT_EQ(s.curVersion, 0);
  EXPECT_EQ(s.versionKey, "");
  EXPECT_FALSE(s.isDebug);
  EXPECT_TRUE(log.AnyContains("curVersion"));
  EXPECT_TRUE(log.AnyContains("BEAMORA_IS_DEBUG"));
  EXPECT_FALSE(log.AnyContains("s3cr3"));
  EXPECT_FALSE(log.AnyContains("k7q"));
  EXPECT_FALSE(log.AnyContains("seven"));
}

// A local layer that cannot be read is ignored as a whole, and the log says why without any of it.
TEST(BuildSettings, UnreadableLocalLayersAreIgnoredAndNamed) {
  // With the outer object the depth is 66, over the limit of 64. The nonceStr in front is well
  // formed and must still be dropped with the rest.
  const std::string deep = R"({"nonceStr": "s3cr3", "x": )" + std::string(65, '[') + std::string(65, ']') + "}";
  // The second text lacks a closing quote, so it fails as JSON and not for its depth.
  for (const std::string& local : {deep, std::string(R"({"nonceStr": "s3cr3)")}) {
    TempAssets assets;
    assets.Write("settings/BuildSettings.json", R"({"nonceStr": "aaaaa"})");
    assets.Write("settings/BuildSettings.local.json", local);
    LogLines log;
    EXPECT_EQ(BuildSettings::Load(assets.root).nonceStr, "aaaaa");
    EXPECT_TRUE(log.AnyContains("settings/BuildSettings.local.json: ")) << local;
    EXPECT_EQ(log.AnyContains("nested deeper than 64 levels"), local == deep);
    EXPECT_FALSE(log.AnyContains("s3cr3"));
  }
}

TEST(BuildSettings, MissingFileGivesDefaults) {
  TempAssets assets;
  LogLines log;
  const BuildSettings s = BuildSettings::Load(assets.root / "nowhere");
  EXPECT_EQ(s.channel, EChannelType::None);
  EXPECT_EQ(s.logoNextScene, "Launcher");
  EXPECT_TRUE(log.AnyContains("not found"));
}

TEST(BuildSettings, EnvironmentNamesAreUpperSnakeCase) {
  // An underscore goes only between a small letter and a capital. Digits do not split a name, as
  // in GAME4399, and a run of capitals stays whole, as in HYKB or the ID of AppID.
  const std::pair<const char*, const char*> cases[] = {
      {"nonceStr", "NONCE_STR"}, {"TopOn", "TOP_ON"}, {"Game4399", "GAME4399"},
      {"HYKB", "HYKB"},         {"tapAdn", "TAP_ADN"}, {"admobAndroidAppID", "ADMOB_ANDROID_APP_ID"}};
  for (const auto& [key, name] : cases) EXPECT_EQ(UpperSnakeCase(key), name) << key;
}

TEST(SDKData, PrivateIdsComeFromTheLocalFileOrTheEnvironment) {
  TempAssets assets;
  assets.Write("settings/SDKDataV2.json",
               R"({"gameType": "Beamora", "tapClientId": "placeholder", "tapAdnMediaId": 0, "appName": "Beamora"})");
  assets.Write("settings/SDKDataV2.local.json", R"({"tapClientId": "local-id"})");
  EnvScope env;
  // SDK settings use the prefix BEAMORA_SDK_, where build settings use BEAMORA_ alone.
  env.Set("BEAMORA_SDK_TAP_ADN_MEDIA_ID", "42");
  const auto data = SDKDataV2::Load(Resources(assets.root));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->tapClientId, "local-id");
  EXPECT_EQ(data->tapAdnMediaId, 42);
  EXPECT_EQ(data->gameType, EGameType::Beamora);
  // The second argument picks another settings file by name; none called SDKData was written, so
  // nothing is returned.
  EXPECT_FALSE(SDKDataV2::Load(Resources(assets.root), "SDKData"));

  // A number no double holds makes the file unreadable, named with its field.
  assets.Write("settings/SDKDataV2.json", R"({"appName": "Beamora", "tapAdnMediaId": 7e777})");
  LogLines log;
  // The local file and the variable with 42 are still in place, yet neither makes up for a main
  // file that cannot be read.
  EXPECT_FALSE(SDKDataV2::Load(Resources(assets.root)));
  EXPECT_TRUE(log.AnyContains("SDKDataV2.json, field tapAdnMediaId")) << "no line names the field";
}

}  // namespace
