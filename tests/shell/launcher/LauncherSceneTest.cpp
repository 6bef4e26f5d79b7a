#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "scenes/LauncherScene.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/launcher/HYKBManager.h"
#include "shell/launcher/IntroPlayer.h"
#include "shell/launcher/LauncherTestSupport.h"

namespace {

class LauncherSceneTest : public ::testing::Test {
 protected:
  LauncherSceneTest() {
    platform.SetReachabilityProbe([this] { return reachability; });
    SceneDirectory::Get().Register("Game", [this](Engine& e) -> Scene& {
      ++gameBuilds;
      return e.LoadScene("Game");
    });
    BuildLauncherScene(engine, settings);
    manager = &HYKBManager::Instance();
  }
  void Run(double seconds) {
    // Steps are 1/20 s, so Run(0.5) makes 10 frames and Run(2.5) makes 50. A part of a step left
    // over is dropped.
    for (int i = 0; i < static_cast<int>(seconds * 20); ++i) engine.Frame(0.05);
  }
  // Runs while the members are still being initialised, so it may use only storageRoot, which is
  // declared above settings.
  BuildSettings Settings() const {
    BuildSettings s;
    s.mainScene = "Game";
    s.externalStorageRoot = storageRoot.path.string();
    return s;
  }

  launcher_test::TempFolder storageRoot;
  BuildSettings settings = Settings();
  // The order of the members matters: the settings are installed before the engine is built and
  // restored only after it is gone, and the folder outlives both.
  shell_test::SettingsScope scope{settings};
  Engine engine{shell_test::FixedClockConfig()};
  Platform& platform = engine.Subsystem<Platform>();
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int gameBuilds = 0;
  HYKBManager* manager = nullptr;
};

TEST_F(LauncherSceneTest, TheGameSceneComesInWhenTheIntroEnds) {
  Run(0.5);
  ASSERT_NE(manager->videoPlayer, nullptr);
  EXPECT_TRUE(manager->videoPlayer->isPlaying());
  // The intro shows the game's name with its icon, both fading alike.
  const Text* name = manager->videoPlayer->gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "Beamora");
  EXPECT_EQ(manager->videoPlayer->pictures.size(), 2u);
  EXPECT_EQ(gameBuilds, 0);  // loaded behind the intro, not shown yet
  EXPECT_EQ(engine.ActiveScene().name(), "Launcher");
  Graphic* background = manager->bgImage;
  ASSERT_NE(background, nullptr);
  // Black is set by hand so that white at the switch can only come from the launcher itself.
  background->color = Color{0, 0, 0, 1};
  bool whiteAtSwitch = false;
  // Registering the same name again replaces the fixture's builder. This one looks at the
  // background at the moment of the switch, because the launcher scene is gone afterwards. It
  // captures locals by reference, so the switch has to happen within this test.
  SceneDirectory::Get().Register("Game", [&](Engine& e) -> Scene& {
    ++gameBuilds;
    whiteAtSwitch = background->color == Color{1, 1, 1, 1};
    return e.LoadScene("Game");
  });

  Run(2.5);
  EXPECT_EQ(gameBuilds, 1);
  EXPECT_EQ(engine.ActiveScene().name(), "Game");
  EXPECT_EQ(engine.FindScene("Launcher"), nullptr);
  EXPECT_TRUE(whiteAtSwitch);
  EXPECT_TRUE(manager->isInit);
  EXPECT_TRUE(manager->uiRoot->activeInHierarchy());  // shipped builds keep it: no check ran
  EXPECT_EQ(&HYKBManager::Instance(), manager);        // it survived the switch
}

TEST_F(LauncherSceneTest, OfflineTheInterfaceIsPutAwayAndTheGameStillComes) {
  // Set before the first frame, so the launcher already finds no network when it starts.
  reachability = NetworkReachability::NotReachable;
  // As long as the two runs of the online test together, 0.5 s and 2.5 s.
  Run(3);
  EXPECT_EQ(engine.ActiveScene().name(), "Game");
  EXPECT_FALSE(manager->isInit);
  EXPECT_FALSE(manager->uiRoot->activeSelf());
}

TEST_F(LauncherSceneTest, TheIdFileLocationIsWorkedOutAtStartFromTheSetting) {
  engine.Frame(0.05);
  EXPECT_EQ(manager->fileDir, storageRoot.path.string() + "/zozaverid");
  EXPECT_EQ(manager->txtDir, storageRoot.path.string() + "/zozaverid/korvo.txt");
}

}  // namespace
