#include <gtest/gtest.h>

#include <optional>

#include "AppRunner.h"
#include "PlayState.h"
#include "WindowShots.h"

namespace app_test {
namespace {

// Every panel opened in the real window, one picture each: each is drawn, and each shows more
// than the main screen under it.
TEST(PanelScreenshotTest, EveryPanelIsDrawnOverTheMainScreen) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  AppRunner runner;
  const fs::path data = runner.folder() / "data";
  SeedStore(data, GameInProgress());
  const fs::path shots = ShotFolder("panels");
  const std::string script = TourScript(Screens(), [&shots](const Screen& screen) {
    return "screenshot " + (shots / (screen.name + ".png")).string() + "\n";
  });
  std::string output;
  ASSERT_EQ(RunInWindow(runner, data, script, "", output), 0) << output;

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
