/*
 * Pins down the Util helpers for text maps, calendar days, number lists, geometry, layers and the
 * device. Plain calculations are called directly, while helpers that need saved preferences, a
 * clock, a scene or the platform run inside a ShellFixture. The day tests depend on the order of
 * calls, because asking whether this is the first entry also records it, and their clock stands
 * still until a test advances it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "shell/util/UtilDates.h"
#include "shell/util/UtilDevice.h"
#include "shell/util/UtilGeometry.h"
#include "shell/util/UtilLists.h"
#include "shell/util/UtilText.h"

namespace {

using namespace shelltest;
namespace fs = std::filesystem;

constexpr int64_t kBeforeMidnight = 1704499199000;  // 2024-01-05 23:59:59 UTC

TEST(String2Map, TrimsSkipsShortLinesIgnoresExtraPiecesAndLetsLaterKeysWin) {
  // The line without an equals sign is skipped, "c=2=3" keeps just its first two pieces, and the
  // second "a" replaces 1 with 4.
  const auto map = Util::String2Map({"a = 1", "b", "c=2=3", "a=4"});
  EXPECT_EQ(map, (std::map<std::string, std::string>{{"a", "4"}, {"c", "2"}}));
  // Spaces inside a value survive, and an empty key or an empty value still makes a valid entry.
  EXPECT_EQ(Util::String2Map({" key =  spaced value  ", "=empty key", "tail="}),
            (std::map<std::string, std::string>{{"key", "spaced value"}, {"", "empty key"}, {"tail", ""}}));
}

TEST(String2Map, TextAssetWithWindowsLineEndsReadsLikeUnixOne) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("beamora-dic-" + std::to_string(::getpid()));
  fs::create_directories(root);
  // Binary mode writes the line ends exactly as given. The temporary stream closes at the end of
  // the statement, so the file is complete before the engine reads it.
  std::ofstream(root / "dic.txt", std::ios::binary) << "a=1\r\nb = 2\r\n\r\nc=3";
  {
    // The inner block destroys the engine before its asset folder is removed.
    EngineConfig config;
    config.assetRoot = root;
    Engine engine(std::move(config));
    EXPECT_EQ(Util::GetDicFromText("dic.txt"),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    EXPECT_TRUE(Util::GetDicFromText("missing.txt").empty());
  }
  fs::remove_all(root);
}

TEST(EnterDays, FirstEnterOfTheDayFlipsAtLocalMidnight) {
  ShellFixture f(kBeforeMidnight);
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  EXPECT_FALSE(Util::IsTodayFirstEnterGame());
  // Two seconds on, it is 00:00:01 on the 6th.
  f.engine->Device().Advance(2000);
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  EXPECT_FALSE(Util::IsTodayFirstEnterGame());
  EXPECT_EQ(f.engine->Prefs().GetInt("lastEnterDay"), 6);
}

TEST(EnterDays, MidnightIsTheLocalOne) {
  ShellFixture f(kBeforeMidnight);
  // In this notation the sign is reversed: -8 means eight hours ahead of UTC.
  f.env.Set("TZ", "CST-8");  // already 07:59:59 on the 6th
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  // This passes midnight in UTC, but the local time is 08:00:01 on the same day.
  f.engine->Device().Advance(2000);
  EXPECT_FALSE(Util::IsTodayFirstEnterGame());
}

TEST(EnterDays, FirstEnterIsTrueExactlyOnce) {
  ShellFixture f;
  EXPECT_TRUE(Util::IsFirstEnterGame());
  EXPECT_FALSE(Util::IsFirstEnterGame());
  EXPECT_EQ(f.engine->Prefs().GetInt("IsFirstEnterGame"), 1);
}

TEST(EnterDays, DateTextsAndLimits) {
  ShellFixture f;  // 2024-01-05
  // Year, month and day are joined without zero padding, so the length of the text varies with the
  // date.
  EXPECT_EQ(Util::GetTodayTimeStr(), "202415");
  EXPECT_TRUE(Util::DateTimeLimit(2024, 1, 5));
  // The limit holds from the given day on. The year is compared before month and day, so 31
  // December 2023 has passed although 12 and 31 are the larger numbers; likewise 1 February has
  // not come yet although 1 is less than 5.
  EXPECT_TRUE(Util::DateTimeLimit(2023, 12, 31));
  EXPECT_FALSE(Util::DateTimeLimit(2024, 1, 6));
  EXPECT_FALSE(Util::DateTimeLimit(2024, 2, 1));
  // Seconds are counted from 1 January of year 1; up to 1970 that is 719162 days of 86400 seconds.
  EXPECT_EQ(Util::DateTime2SecondTime(Util::Msec2DateTime(0)), 62135596800);
  // 1999 milliseconds count as one whole second; the rest is dropped.
  EXPECT_EQ(Util::DateTime2SecondTime(Util::Msec2DateTime(1999)), 62135596801);
}

TEST(NumberLists, ConvertsWholeNumbersAndRefusesAnythingElse) {
  EXPECT_EQ(Util::ConventString2IntBySplitSign("1,-2, 3", ','), (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(Util::ConventString2IntBySplitSign("7", '|'), (std::vector<int>{7}));
  LogLines log;
  // One bad piece refuses the whole list instead of being left out. An empty piece counts as bad,
  // and so does a number too large for an int.
  EXPECT_FALSE(Util::ConventString2IntBySplitSign("1,x", ','));
  EXPECT_FALSE(Util::ConventString2IntBySplitSign("1,,2", ','));
  EXPECT_FALSE(Util::ConventString2IntBySplitSign("99999999999", ','));
  EXPECT_FALSE(Util::ConventStringList2IntList(nullptr));
  EXPECT_TRUE(log.AnyContains("not a whole number"));
}

TEST(Lists, MembershipAndRandomPicks) {
  ShellFixture f;
  const std::vector<int> numbers{3, 5};
  EXPECT_TRUE(Util::IsIntExistArray(5, &numbers));
  EXPECT_FALSE(Util::IsIntExistIntList(4, &numbers));
  EXPECT_FALSE(Util::IsIntExistArray(5, nullptr));
  GameObject& a = f.engine->ActiveScene().CreateObject("a");
  GameObject& b = f.engine->ActiveScene().CreateObject("b");
  const std::vector<GameObject*> list{&a};
  EXPECT_TRUE(Util::IsTExistTList<GameObject>(&a, list));
  EXPECT_FALSE(Util::IsTExistTList<GameObject>(&b, list));
  EXPECT_FALSE(Util::IsTExistTList<GameObject>(nullptr, list));
  EXPECT_FALSE(Util::IsTExistTList<GameObject>(&a, {}));
  // The pick comes back as a pointer, null for an empty list, so callers must check it unless they
  // know the list has entries.
  EXPECT_EQ(Util::GetRandomValueInArray(std::vector<int>{}), nullptr);
  // Tests only that each of 20 picks is a member, so it does not depend on the random sequence.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Util::IsIntExistArray(*Util::GetRandomValueInArray(numbers), &numbers));
}

TEST(Geometry, PathLengthLayersAndMasks) {
  // The differences are 0, 3 and 4, and 9 plus 16 is 25: no root is taken.
  EXPECT_FLOAT_EQ(Util::SqrDistance({1, 2, 3}, {1, 5, 7}), 25);
  // The second argument is the starting point: 5 to the first point and 2 to the next make 7.
  // Without points the length is 0 wherever the start lies.
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({{3, 4, 0}, {3, 4, 2}}, {0, 0, 0}), 7);
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({}, {1, 1, 1}), 0);
  EXPECT_EQ(Util::Vector2ToVector3({2, 3}), (Vector3{2, 3, 0}));
  // Layer numbers wrap at 32, so 33 tests bit 1, which is set in this mask.
  EXPECT_TRUE(Util::IsInLayerMask(33, 0b10));
  EXPECT_FALSE(Util::IsInLayerMask(2, 0b10));

  ShellFixture f;
  Scene& scene = f.engine->ActiveScene();
  GameObject& root = scene.CreateObject("root");
  GameObject& shown = scene.CreateObject("shown", &root.transform());
  GameObject& hidden = scene.CreateObject("hidden", &root.transform());
  hidden.SetActive(false);
  Util::ChangeObjectLayer(root, "Prop", true);
  const int prop = PhysicsLayers::LayerFromName("Prop");
  EXPECT_EQ(root.layer, prop);
  EXPECT_EQ(shown.layer, prop);
  // The change reaches active children only; one that is switched off keeps its layer.
  EXPECT_EQ(hidden.layer, 0);
  // An unknown layer name must leave the object as it was.
  Util::ChangeObjectLayer(root, "NoSuchLayer", true);
  EXPECT_EQ(root.layer, prop);
}

TEST(Device, PermissionsGoToAndroidAndFileDigestsAreLowerHex) {
  ShellFixture f;
  LogLines log;
  // Without an Android bridge the answer is no; once one is installed, its answer counts.
  EXPECT_FALSE(Util::HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  FakeAndroidBridge& android = f.UseAndroid();
  android.permissions["android.permission.WRITE_EXTERNAL_STORAGE"] = true;
  EXPECT_TRUE(Util::HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  Util::RequestPermission("android.permission.CAMERA");
  EXPECT_EQ(android.requestedPermissions, (std::vector<std::string>{"android.permission.CAMERA"}));
  // Has compares whole lines, so the double space and the capital in "True" matter.
  EXPECT_TRUE(log.Has("HasPermission android.permission.WRITE_EXTERNAL_STORAGE  True"));
  EXPECT_TRUE(log.Has("RequestPermission  android.permission.CAMERA"));

  const fs::path file = fs::temp_directory_path() / ("beamora-md5-" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(Util::GetMD5HashFromFile(file.string()), "900150983cd24fb0d6963f7d28e17f72");
  fs::remove(file);
  // A file that cannot be found gives an empty digest.
  EXPECT_EQ(Util::GetMD5HashFromFile(file.string()), "");
}

}  // namespace
