/*
 * Walks the app from its opening scenes to the launcher and the game, moving by scene names
 * registered in SceneDirectory and by frames of the engine's clock. ChainFixture shortens the logo
 * and registers empty later scenes, while the last test puts the real ones in their place. What
 * must last across scene changes, such as Main and the launcher's manager, is looked for in the
 * persistent scene. The offline tests detach the fake interface so that the real start-up box
 * shows and is reported.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"
#include "scenes/LogoScene.h"
#include "scenes/SceneChain.h"
#include "shell/bootstrap/Main.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/bootstrap/ShellDump.h"
#include "shell/dialogs/StartupUi.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/launcher/HYKBManager.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/util/ScreenShot.h"
#include "uikit/UIManager.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMSettingPanel.h"

namespace {

using namespace shelltest;

// A chain logo → "Launcher" → "Game" where the later scenes are empty stand-ins.
class ChainFixture : public ShellFixture {
 public:
  ChainFixture() {
    // Online by default, so no offline box appears unless a test forces it.
    platform().SetReachabilityProbe([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    Configure([](BuildSettings& s) { s.logoDurTime = 1; });
    SceneDirectory& scenes = SceneDirectory::Get();
    RegisterOpeningScenes(scenes, settings);
    for (const char* name : {"Launcher", "Game"}) {
      // The name is captured by value because the factory runs long after the loop variable has
      // changed.
      scenes.Register(name, [name](Engine& e) -> Scene& { return e.LoadScene(name); });
    }
    // Drops the scene made by the base fixture, so the chain starts with none left over.
    engine->UnloadScene(engine->ActiveScene());
  }
  void RunSeconds(double seconds) {
    // Repeated steps of 0.05 do not add up exactly, so a run can last one frame longer than asked:
    // ten steps come to just under 0.5 and an eleventh frame follows. Keep a margin around any
    // moment a test checks.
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
  // Together with the first run this makes about 1.2 seconds, past the logo's one second.
  f.RunSeconds(0.7);
  EXPECT_EQ(f.Active(), "Launcher");
  EXPECT_EQ(f.engine->FindScene("Logo"), nullptr);
  // A held load finishes at once but does not take over. Activation needs both AllowActivation and
  // a further frame, so the launcher stays active until then.
  auto held = SceneDirectory::Get().LoadSceneHeld("Game");
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isDone());
  EXPECT_EQ(f.Active(), "Launcher");
  held->AllowActivation();
  f.engine->Frame(0.05);
  EXPECT_EQ(f.Active(), "Game");
  EXPECT_EQ(&Main::Instance(), &main);
  EXPECT_FALSE(main.utid.empty());
  // A name that was never registered is refused with false.
  EXPECT_FALSE(SceneDirectory::Get().LoadScene("Nowhere"));
}

TEST(SceneChain, TheLogoShowsTheGamesNameUnderItsIcon) {
  ShellFixture f;
  BuildLogoScene(*f.engine, f.settings);
  GameObject* name = f.engine->FindByPathSuffix("LogoCanvas/Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetComponent<Text>()->text, "Beamora");
}

TEST(SceneChain, OnlyADebugBuildHasTheScreenshotKey) {
  for (const bool debug : {false, true}) {
    ShellFixture f;
    f.Configure([debug](BuildSettings& s) { s.isDebug = debug; });
    BuildLogoScene(*f.engine, f.settings);
    EXPECT_EQ(f.engine->FindFirstActive<ScreenShot>() != nullptr, debug) << "isDebug " << debug;
  }
}

TEST(SceneChain, OfflineBoxOutlivesTheLogoAndItsButtonQuits) {
  ChainFixture f;
  // The forced state wins over the fixture's probe, which still reports a local network.
  f.platform().SetForcedOffline(true);
  SceneDirectory::Get().LoadScene("Logo");
  ShellUiHost::Get().Detach(f.ui);  // the start-up box serves, as in the app
  // Longer than the logo's second, so the box is looked at after the scene that raised it has
  // gone.
  f.RunSeconds(1.5);
  EXPECT_EQ(f.Active(), "Launcher");
  f.platform().OpenURL("https://a.example");
  // Taking the dump also empties the list of opened addresses, so the first result is kept for all
  // the checks and a second one finds the list empty.
  const ShellDumpState dump = TakeShellDumpState();
  EXPECT_EQ(dump.channel, "TapTap");
  EXPECT_EQ(dump.utid, Main::Instance().utid);
  EXPECT_EQ(dump.openedUrls, (std::vector<std::string>{"https://a.example"}));
  EXPECT_TRUE(dump.messageBox.shown);
  EXPECT_EQ(dump.messageBox.buttons.size(), 1u);
  EXPECT_TRUE(TakeShellDumpState().openedUrls.empty());
  GameObject* ok = f.engine->FindByPathSuffix("MessageBoxUI/Panel/okButton");
  ASSERT_NE(ok, nullptr);
  // The answer of a box looks the same in every box: the game's message box has it green too.
  EXPECT_EQ(ok->GetComponent<Image>()->sprite.path, "Sprites/UI/ButtonGreen");
  // Goes through the event system rather than calling the handler, so the button has to be
  // reachable by a real click.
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
      // At about 0.6 seconds the film is far from its end, so only the touch can have moved the
      // chain on.
      f.RunSeconds(0.1);
      EXPECT_EQ(f.Active(), "Launcher");
      continue;
    }
    EXPECT_EQ(f.Active(), "Splash");
    f.RunSeconds(1.7);  // four frames at two a second
    EXPECT_EQ(f.Active(), "Launcher");
  }
}

// The app's chain with the real launcher and game scenes, offline: the shell's objects and the
// launcher's manager live on in the game, whose interface has the shell's panels, and the
// start-up box stays reported over the game's interface.
TEST(SceneChain, RealChainReachesTheGameKeepingTheShellAndTheLauncher) {
  ChainFixture f;
  GameTables tables;
  std::string error;
  ASSERT_TRUE(LoadGameTables(Resources(f.engine->Assets().root()), tables, error)) << error;
  // Registered after the fixture's own scenes, so the real launcher and game take over the names
  // "Launcher" and "Game".
  RegisterSceneChain(SceneDirectory::Get(), f.settings, GameSceneSetup{tables});
  f.platform().SetForcedOffline(true);
  f.env.Set("BEAMORA_LANGUAGE", "English");
  ShellUiHost::Get().Detach(f.ui);
  ASSERT_TRUE(SceneDirectory::Get().LoadScene("Logo"));
  // At most 200 frames, ten seconds of engine time, so a chain that gets stuck fails at the next
  // check instead of looping forever.
  for (int frame = 0; frame < 200 && !GameSceneRunning(*f.engine); ++frame) f.engine->Frame(0.05);
  ASSERT_TRUE(GameSceneRunning(*f.engine));

  Scene& kept = f.engine->PersistentScene();
  EXPECT_EQ(&Main::Instance().gameObject().scene(), &kept);
  ASSERT_TRUE(HYKBManager::HasInstance());
  EXPECT_EQ(&HYKBManager::Instance().gameObject().scene(), &kept);
  // The settings panel reaches the shell's gift-code panel the scene linked.
  ASSERT_NE(BMUIManager::Instance().settingPanel, nullptr);
  GiftCodeUI* giftCode = BMUIManager::Instance().settingPanel->giftCodeUI;
  ASSERT_NE(giftCode, nullptr);
  // Laid out in the interface's root like the letter, not left where the template built it.
  for (BasePanelUI* panel : {UIManager::Instance().thanksUI, static_cast<BasePanelUI*>(giftCode)}) {
    EXPECT_EQ(panel->transform().localPosition, Vector3::Zero()) << panel->gameObject().name();
  }
  EXPECT_TRUE(GiftCodeManager::HasInstance());
  EXPECT_NE(SDKManagerV2::Instance().privacyUI, nullptr);
  const MessageBoxState box = ShellUiHost::Get().messageBox();
  EXPECT_TRUE(box.shown);
  // With the fake interface detached, this is the real box from the logo scene, still waiting for
  // its answer two scenes later.
  EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
}

}  // namespace
