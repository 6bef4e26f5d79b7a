#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/input/EventSystem.h"
#include "scenes/LogoScene.h"
#include "shell/bootstrap/Main.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/bootstrap/ShellDump.h"
#include "shell/dialogs/StartupUi.h"

namespace {

using namespace shelltest;

// A chain logo → "Launcher" → "Game" where the later scenes are empty stand-ins.
class ChainFixture : public ShellFixture {
 public:
  ChainFixture() {
    platform().SetReachabilityProbe([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    Configure([](BuildSettings& s) { s.logoDurTime = 1; });
    SceneDirectory& scenes = SceneDirectory::Get();
    RegisterOpeningScenes(scenes, settings);
    for (const char* name : {"Launcher", "Game"}) {
      scenes.Register(name, [name](Engine& e) -> Scene& { return e.LoadScene(name); });
    }
    engine->UnloadScene(engine->ActiveScene());
  }
  void RunSeconds(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) engine->Frame(0.05);
  }
  std::string Active() { return engine->ActiveScene().name(); }
};

TEST(SceneChain, LogoMovesOnAfterItsTimeAndMainSurvives) {
  ChainFixture f;
  ASSERT_TRUE(SceneDirectory::Get().LoadScene("Logo"));
  Main& main = Main::Instance();
  f.RunSeconds(0.5);
  EXPECT_EQ(f.Active(), "Logo");
  f.RunSeconds(0.7);
  EXPECT_EQ(f.Active(), "Launcher");
  EXPECT_EQ(f.engine->FindScene("Logo"), nullptr);
  auto held = SceneDirectory::Get().LoadSceneHeld("Game");
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isDone());
  EXPECT_EQ(f.Active(), "Launcher");
  held->AllowActivation();
  f.engine->Frame(0.05);
  EXPECT_EQ(f.Active(), "Game");
  EXPECT_EQ(&Main::Instance(), &main);
  EXPECT_FALSE(main.utid.empty());
  EXPECT_FALSE(SceneDirectory::Get().LoadScene("Nowhere"));
}

TEST(SceneChain, OfflineBoxOutlivesTheLogoAndItsButtonQuits) {
  ChainFixture f;
  f.platform().SetForcedOffline(true);
  SceneDirectory::Get().LoadScene("Logo");
  ShellUiHost::Get().Detach(f.ui);  // the start-up box serves, as in the app
  f.RunSeconds(1.5);
  EXPECT_EQ(f.Active(), "Launcher");
  f.platform().OpenURL("https://a.example");
  const ShellDumpState dump = TakeShellDumpState();
  EXPECT_EQ(dump.channel, "TapTap");
  EXPECT_EQ(dump.utid, Main::Instance().utid);
  EXPECT_EQ(dump.openedUrls, (std::vector<std::string>{"https://a.example"}));
  EXPECT_TRUE(dump.messageBox.shown);
  EXPECT_EQ(dump.messageBox.buttons.size(), 1u);
  EXPECT_TRUE(TakeShellDumpState().openedUrls.empty());
  GameObject* ok = f.engine->FindByPathSuffix("MessageBoxUI/Panel/okButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(f.engine->Subsystem<EventSystem>().Click(*ok));
  EXPECT_TRUE(f.engine->quitPending());
  EXPECT_FALSE(ShellUiHost::Get().messageBox().shown);
}

TEST(SceneChain, SplashFilmPlaysToItsEndOrUntilTouched) {
  for (bool touch : {false, true}) {
    ChainFixture f;
    SceneDirectory::Get().LoadScene("Splash");
    f.RunSeconds(0.5);
    if (touch) {
      f.engine->Subsystem<EventSystem>().Inject(PointerEvent{PointerAction::Down, 0, {10, 10}, true});
      f.RunSeconds(0.1);
      EXPECT_EQ(f.Active(), "Launcher");
      continue;
    }
    EXPECT_EQ(f.Active(), "Splash");
    f.RunSeconds(1.7);  // four frames at two a second
    EXPECT_EQ(f.Active(), "Launcher");
  }
}

}  // namespace
