#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"

namespace app_test {
namespace {

// The window shapes a late board is played at: the phone the game was made for, a tall phone,
// a landscape window, a tablet and a small phone.
constexpr WindowShape kLateBoardShapes[] = {{"540x960"}, {"1080x2400"}, {"960x540"}, {"768x1024"}, {"720x1280"}};

struct Language {
  const char* name;  // as saved under "systemLanguage"
  const char* folder;
};

// The prop ids of level 5 by type: add, multiply, add and multiply, lossy lens, split.
constexpr int kLevel5Props[] = {501, 502, 503, 504, 505};

std::string Row(int slots, int levelCycle) {
  std::string text;
  for (int slot = 0; slot < slots; ++slot) {
    const int id = kLevel5Props[(slot * 3) % 5];
    text += std::to_string(slot) + "," + std::to_string(id) + "," + std::to_string(1 + (slot % levelCycle) * 3) + "|";
  }
  return text;
}

// A late store: level 5 with a full board and tray of props of many levels, the rows whose
// upgrades stop at a highest level at it, three bots running and two cooling down, floating
// numbers on.
std::map<std::string, SavedValue> LateStore(const std::string& language) {
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  std::map<std::string, SavedValue> store{
      {"goldCount", "1.5M"}, {"levelId", 5},  {"flyText", 1},       {"baseIncome", 40},
      {"moveSpeed", 15},     {"createSpeed", 21}, {"newLight", 5},  {"newProp", 30},
      {"topSlotInfo", Row(25, 6)}, {"bottomSlotInfo", Row(18, 4)}, {"systemLanguage", language}};
  for (int bot : {1, 3, 5}) {
    store["botsState" + std::to_string(bot)] = 1;
    store["botsiucd" + std::to_string(bot)] = std::to_string(now + 900'000);
    store["botscd" + std::to_string(bot)] = std::to_string(now + 1'800'000);
  }
  for (int bot : {2, 4}) {
    store["botsState" + std::to_string(bot)] = 2;
    store["botscd" + std::to_string(bot)] = std::to_string(now + 1'200'000);
  }
  return store;
}

struct Box {
  std::string what;
  float x, y, width, height;
};

Box BoxOf(const nlohmann::json& entry) {
  const nlohmann::json& r = entry.at("rect");
  return {entry.at("path").get<std::string>() + " \"" + entry.at("text").get<std::string>() + "\"", r[0], r[1], r[2],
          r[3]};
}

// Sharing more than a rounding's worth of area; rectangles that touch do not overlap.
bool Overlap(const Box& a, const Box& b) {
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

bool IsFloatingNumber(const Box& box) { return box.what.find("/FlyTexts/") != std::string::npos; }
bool IsTip(const Box& box) { return box.what.find("MessageTip") != std::string::npos; }

class LateBoardTexts : public ::testing::TestWithParam<std::tuple<Language, WindowShape>> {};

// 20 s of play on a late board in the real window, its texts sampled twice a second, with the
// tray-full tip asked for now and then: no two texts on screen overlap, and none reaches past
// the window's edge. Pictures of the board go beside the other window tests'.
TEST_P(LateBoardTexts, NoTwoTextsOnTheMainScreenOverlapWhileTheBoardPlays) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto& [language, shape] = GetParam();
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  SeedStore(data, LateStore(language.name));
  const fs::path shots = ShotFolder(std::string("late-board-") + language.folder + "/" + shape.size);
  std::string script = "wait 1\n";
  constexpr int kSamples = 40;
  for (int sample = 0; sample < kSamples; ++sample) {
    if (sample % 10 == 3) script += "click newPropBtn\n";
    if (sample % 10 == 4) script += "click newPropBtn\n";
    script += "wait 0.5\ntexts\n";
    if (sample % 10 == 3) script += "screenshot " + (shots / ("board-" + std::to_string(sample) + ".png")).string() + "\n";
  }
  std::string output;
  ASSERT_EQ(RunInWindow(runner, data, script, std::string("--window ") + shape.size, output), 0) << output;
  AppResult result;
  result.out = output;
  const std::vector<nlohmann::json> lines = result.Dumps();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kSamples)) << output;

  const int width = std::stoi(shape.size), height = std::stoi(std::string(shape.size).substr(std::string(shape.size).find('x') + 1));
  int numbers = 0, tips = 0;
  for (size_t sample = 0; sample < lines.size(); ++sample) {
    SCOPED_TRACE("sample " + std::to_string(sample));
    std::vector<Box> boxes;
    for (const nlohmann::json& entry : lines[sample].at("texts")) boxes.push_back(BoxOf(entry));
    for (size_t a = 0; a < boxes.size(); ++a) {
      const Box& box = boxes[a];
      numbers += IsFloatingNumber(box);
      tips += IsTip(box);
      EXPECT_GE(box.x, -0.5f) << box.what;
      EXPECT_GE(box.y, -0.5f) << box.what;
      EXPECT_LE(box.x + box.width, static_cast<float>(width) + 0.5f) << box.what;
      EXPECT_LE(box.y + box.height, static_cast<float>(height) + 0.5f) << box.what;
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        EXPECT_FALSE(Overlap(box, boxes[b])) << box.what << " overlaps " << boxes[b].what;
      }
    }
  }
  EXPECT_GT(numbers, kSamples) << "the board shows floating numbers";
  EXPECT_GT(tips, 0) << "the tray-full tip shows";
}

INSTANTIATE_TEST_SUITE_P(Chinese, LateBoardTexts,
                         ::testing::Combine(::testing::Values(Language{"Chinese", "Chinese"}),
                                            ::testing::ValuesIn(kLateBoardShapes)),
                         [](const auto& info) { return std::string(std::get<1>(info.param).size); });
INSTANTIATE_TEST_SUITE_P(Translations, LateBoardTexts,
                         ::testing::Combine(::testing::Values(Language{"English", "English"},
                                                              Language{"ChineseTraditional", "ChineseT"}),
                                            ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).folder) + "_" + std::get<1>(info.param).size;
                         });

}  // namespace
}  // namespace app_test
