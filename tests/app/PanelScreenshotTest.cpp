#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include "AppRunner.h"
#include "PlayState.h"
#include "engine/sdl/PngFile.h"

namespace app_test {
namespace {

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The pictures stay after the run, beside the test binary, for a person to look at; those of an
// earlier run go first.
fs::path ShotFolder() {
  const fs::path folder = fs::current_path() / "screenshots" / "panels";
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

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

// Share of pixels that differ clearly between two pictures of the same size.
double DifferentShare(const RgbaImage& a, const RgbaImage& b) {
  int different = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint32_t p = a.At(x, y), q = b.At(x, y);
      int distance = 0;
      for (int shift = 8; shift < 32; shift += 8)
        distance += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
      if (distance > 24) ++different;
    }
  }
  return double(different) / (double(a.width) * a.height);
}

size_t ColourCount(const RgbaImage& image) {
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) colours.insert(image.At(x, y));
  }
  return colours.size();
}

// Every panel opened in the real window, one picture each: each is drawn, and each shows more
// than the main screen under it.
TEST(PanelScreenshotTest, EveryPanelIsDrawnOverTheMainScreen) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  // A game in progress: props on the board, a completed mission, gold for the next level.
  SeedStore(data, {{"goldCount", "60K"},
                   {"topSlotInfo", "7,101,3|12,102,2|17,103,1|"},
                   {"bottomSlotInfo", "0,101,1|1,104,2|5,105,1|"},
                   {"mvNewPropCount", "10"}});
  const fs::path shots = ShotFolder();
  std::string script = "wait 1\nclick botsBtn\nwait 0.6\nclick useBtn\n" + CloseButton("BMBotsPanel") + "wait 0.6\n";
  for (const Screen& screen : Screens()) {
    script += screen.open + "wait 0.6\nscreenshot " + (shots / (screen.name + ".png")).string() + "\n" + screen.close +
              "wait 0.6\n";
  }
  const fs::path scenario = runner.WriteScript("panels.txt", script);
  const fs::path log = runner.folder() / "out.txt";
  // SDL's display libraries keep a little memory to the end, which the leak check would count.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' " +
                              std::string(BEAMORA_EXE) + " --data-dir " + data.string() + " --script " +
                              scenario.string() + " > " + log.string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(log).rdbuf();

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
}

}  // namespace
}  // namespace app_test
