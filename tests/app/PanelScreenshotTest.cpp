#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"

namespace app_test {
namespace {

// One screen of the game: the scenario lines that bring it up from the main screen and back.
struct Screen {
  std::string name;
  std::string open;
  std::string close;
};

std::string CloseButton(const std::string& panel) { return "click " + panel + "/MainRoot/AniRoot/CloseBtn\n"; }

std::vector<Screen> Screens() {
  return {
      {"main", "", ""},
      {"upgrade", "click upgradeBtn\n", CloseButton("BMUpgradePanel")},
      {"level", "click levelBtn\n", CloseButton("BMLevelPanel")},
      {"nextLevelTip", "click levelBtn\nwait 0.6\nclick item1/lockObj/levelBtn\n",
       CloseButton("BMNextLevelTipPanel") + "wait 0.6\n" + CloseButton("BMLevelPanel")},
      {"mission", "click missionBtn\n", CloseButton("BMMissionPanel")},
      {"bots", "click botsBtn\n", CloseButton("BMBotsPanel")},
      {"handbook", "click handBookBtn\n", CloseButton("BMHandBookPanel")},
      {"settings", "click setBtn\n", CloseButton("BMSettingPanel")},
  };
}

// The window shapes the game is looked at in: the phone it was made for, a tall phone and a
// landscape window.
struct WindowShape {
  const char* size;
};
constexpr WindowShape kShapes[] = {{"540x960"}, {"1080x2400"}, {"960x540"}};

// Every panel opened in the real window at each shape, one picture each: each is drawn, and
// each shows more than the main screen under it. Then a prop is dragged from the tray onto
// the board, which must work whatever the shape.
TEST(PanelScreenshotTest, EveryPanelIsDrawnOverTheMainScreenAtEveryWindowShape) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path root = ShotFolder("panels");
  for (const WindowShape& shape : kShapes) {
    SCOPED_TRACE(shape.size);
    AppRunner runner;
    const fs::path data = runner.folder() / "data";
    // A game in progress: props on the board, a completed mission, gold for the next level.
    SeedStore(data, {{"goldCount", "60K"},
                     {"topSlotInfo", "7,101,3|12,102,2|17,103,1|"},
                     {"bottomSlotInfo", "0,101,1|1,104,2|5,105,1|"},
                     {"mvNewPropCount", "10"}});
    const fs::path shots = root / shape.size;
    fs::create_directories(shots);
    std::string script = "wait 1\nclick botsBtn\nwait 0.6\nclick useBtn\n" + CloseButton("BMBotsPanel") + "wait 0.6\n";
    for (const Screen& screen : Screens()) {
      script += screen.open + "wait 0.6\nscreenshot " + (shots / (screen.name + ".png")).string() + "\n" +
                screen.close + "wait 0.6\n";
    }
    script += "drag bottom:1 top:8\nwait 0.2\ndump\n";
    std::string output;
    ASSERT_EQ(RunInWindow(runner, data, script, std::string("--window ") + shape.size, output), 0) << output;

    const std::optional<RgbaImage> main = LoadPng((shots / "main.png").string());
    ASSERT_TRUE(main) << "no picture of the main screen";
    EXPECT_GT(ColourCount(*main), 200u) << "the main screen is drawn";
    for (const Screen& screen : Screens()) {
      if (screen.name == "main") continue;
      const std::optional<RgbaImage> shot = LoadPng((shots / (screen.name + ".png")).string());
      ASSERT_TRUE(shot) << screen.name;
      ASSERT_EQ(shot->width, main->width) << screen.name;
      ASSERT_EQ(shot->height, main->height) << screen.name;
      EXPECT_GT(ColourCount(*shot), 200u) << screen.name << " is one flat colour";
      EXPECT_GT(DifferentShare(*shot, *main), 0.2) << screen.name << " looks like the main screen";
    }
    nlohmann::json dump;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.front() == '{') dump = nlohmann::json::parse(line, nullptr, false);
    }
    ASSERT_TRUE(dump.is_object()) << output;
    EXPECT_TRUE(dump.at("top").contains("8")) << "the drag to the board failed: " << dump.at("top").dump();
    EXPECT_FALSE(dump.at("bottom").contains("1"));
  }
}

}  // namespace
}  // namespace app_test
