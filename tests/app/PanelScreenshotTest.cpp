#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"

namespace app_test {
namespace {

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
    SeedStore(data, GameInProgress());
    const fs::path shots = root / shape.size;
    fs::create_directories(shots);
    const std::string script = TourScript(Screens(), [&shots](const Screen& screen) {
      return "screenshot " + (shots / (screen.name + ".png")).string() + "\n";
    }) + "drag bottom:1 top:8\nwait 0.2\ndump\n";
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
