/*
 * Checks the interface root's manager without the shared fixture, as the screen size or asset
 * folder must be chosen before the root is built. Each test makes an engine, loads a scene, lets
 * BuildUIRoot create the manager and then reads the outcome: the reference resolution, icon
 * lookups or sprite borders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UIManager.h"
#include "ui/UIRootBuilder.h"

namespace {

struct Orientation {
  int width, height;
  Vector2 reference;
};

class ReferenceResolutionTest : public ::testing::TestWithParam<Orientation> {};

TEST_P(ReferenceResolutionTest, FollowsTheScreensOrientationAtStart) {
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  // The size is set before the root is built and the first frame runs, as the reference resolution
  // is chosen at start.
  engine.Subsystem<Screen>().SetSize(GetParam().width, GetParam().height);
  UIManager& manager = BuildUIRoot(scene).manager;
  engine.Frame(0.05);
  EXPECT_EQ(manager.canvasScaler->referenceResolution, GetParam().reference);
  EXPECT_EQ(&UIManager::Instance(), &manager);
  EXPECT_EQ(&manager.gameObject().scene(), &engine.PersistentScene());
}

// A square screen counts as landscape: at 1000 x 1000 the height does not exceed the width, so the
// reference is 1920 x 1080.
INSTANTIATE_TEST_SUITE_P(Screens, ReferenceResolutionTest,
                         testing::Values(Orientation{1080, 1920, {1080, 1920}}, Orientation{1920, 1080, {1920, 1080}},
                                         Orientation{1000, 1000, {1920, 1080}}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(UIManager, IconsComeFromTheIconFolderAndAMissingOneIsLogged) {
  const std::filesystem::path assets = std::filesystem::path(testing::TempDir()) / "ui_icons";
  std::filesystem::create_directories(assets / "UI/Art/ICON");
  // The content is not a real image, so the lookup below rests on the file's presence, not on
  // decoding it.
  std::ofstream(assets / "UI/Art/ICON/Beamora.png") << "png";
  EngineConfig config;
  config.assetRoot = assets;
  Engine engine(std::move(config));
  UIManager& manager = BuildUIRoot(engine.LoadScene("Game")).manager;
  std::vector<std::string> errors;
  // Set after the build, so errors logged while building are not collected. The sink refers to the
  // local list and must be replaced before that list goes away.
  const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });

  EXPECT_EQ(manager.GetGameIcon("Beamora").path, "UI/Art/ICON/Beamora");
  EXPECT_FALSE(manager.GetGameIcon("Nope"));
  EXPECT_EQ(manager.GetRectTransform(), manager.gameObject().GetComponent<RectTransform>());
  Log::SetSink(previous);
  EXPECT_EQ(errors, std::vector<std::string>{"获取ICON 失败，icon名字 ： Nope"});
}

TEST(UIManager, TheArtsNineSliceBordersAreKnownOnceTheRootIsBuilt) {
  Engine engine;
  BuildUIRoot(engine.LoadScene("Game"));
  TextureCache& textures = engine.Subsystem<TextureCache>();
  const SpriteBorder panel = textures.Info(Sprite{"Sprites/UI/Panel"}).options.border;
  EXPECT_EQ(panel.left, 32);
  EXPECT_EQ(panel.top, 32);
  const SpriteBorder button = textures.Info(Sprite{"Sprites/UI/Button"}).options.border;
  // Bottom and top differ, 34 against 30, so swapping the two would be caught.
  EXPECT_EQ(button.bottom, 34);
  EXPECT_EQ(button.top, 30);
  EXPECT_TRUE(textures.Info(Sprite{"Sprites/UI/Close"}).options.border.IsZero());
}

}  // namespace
