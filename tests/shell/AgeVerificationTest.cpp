/*
 * Drives the age-verification panel with numeric result codes and checks what the player ends up
 * with: an exit box that quits, a toast and a hidden panel, a new stored user id, or no change.
 * The fixture builds the shell objects, runs one frame and shows the panel, so a test only has to
 * send a code and read the fake UI, the platform record or the prefs. The last tests cover the two
 * adapters, which are started by hand through InitSDKManager.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/ui/Button.h"
#include "shell/bootstrap/Main.h"
#include "shell/bootstrap/ShellObjects.h"
#include "shell/fcm/FcmPanel.h"
#include "shell/fcm/HykbSDK.h"
#include "shell/fcm/TapFcm.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/SDKManagerV2.h"

namespace {

using namespace shelltest;

// Fixed head of the failure text. It ends in a blank line, so a tip is appended directly; the HYKB
// box uses it with no tip at all.
constexpr const char* kFailed = "\n\n防沉迷认证失败\n无法进入游戏\n\n";

// The shell's objects and a shown age-verification panel, after the first frame.
class FcmFixture : public ShellFixture {
 public:
  FcmFixture() {
    // A reachable network keeps start-up from putting up its own no-network box, which would spoil
    // the box counts in the tests.
    platform().SetReachabilityProbe([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    Configure([](BuildSettings& s) { s.TapTap = false; });
    shell.emplace(BuildShellObjects(engine->ActiveScene(), settings));
    // The fake UI has to be attached before the frame and before any result code, since the boxes
    // are read from it.
    ShellUiHost::Get().Attach(ui);
    GameObject& object = engine->ActiveScene().Instantiate(FcmPanel::MakeTemplate());
    object.SetActive(true);
    panel = object.GetComponent<FcmPanel>();
    // The first frame also gives Main its user id, which the account-switch test reads as its
    // starting value.
    engine->Frame(0.02);
    panel->Show();
  }

  // Optional because it can only be filled in the constructor body, once the settings have been
  // configured.
  std::optional<ShellObjects> shell;
  FcmPanel* panel = nullptr;
};

TEST(AgeVerification, EachFailureCodeEndsInTheExitBoxThatQuits) {
  const std::pair<int, const char*> cases[] = {{1000, "退出账号"},
                                               {1030, "未成年玩家当前无法进行游戏"},
                                               {1050, "用户无可玩时长"},
                                               {1200, "数据请求失败"},
                                               {9002, "实名过程中点击了关闭实名窗"}};
  for (const auto& [code, tip] : cases) {
    // A new fixture for each code, because a box and a pending quit left by one code would make
    // the next one's checks meaningless.
    FcmFixture f;
    f.panel->OnFcmResult(code, "why");
    ASSERT_EQ(f.ui.boxes.size(), 1u) << code;
    EXPECT_EQ(f.ui.boxes[0].content, std::string(kFailed) + tip);
    EXPECT_EQ(f.ui.boxes[0].button, "确定");
    // The box alone must not quit; only the press on its button does.
    EXPECT_FALSE(f.engine->quitPending());
    f.ui.PressButton();
    EXPECT_TRUE(f.engine->quitPending()) << code;
  }
}

TEST(AgeVerification, PassedHidesThePanelWithAToastAndTheGameGoesOn) {
  FcmFixture f;
  FakeAndroidBridge& android = f.UseAndroid();
  f.panel->OnFcmResult(500, "");
  EXPECT_FALSE(f.panel->IsShow());
  EXPECT_EQ(android.toasts, (std::vector<std::string>{"已实名，可进入游戏"}));
  EXPECT_EQ(f.platform().TakeToasts(), (std::vector<std::string>{"已实名，可进入游戏"}));
  EXPECT_TRUE(f.ui.boxes.empty());
  EXPECT_FALSE(f.engine->quitPending());
}

TEST(AgeVerification, AccountSwitchGivesANewStoredUserTimeIdEachTime) {
  FcmFixture f;
  Main& main = f.shell->main;
  const std::string first = main.utid;
  // The id starts with the clock in milliseconds, so moving it by 3 makes the ids differ even when
  // their random digits are equal.
  f.engine->Device().Advance(3);
  f.panel->OnFcmResult(1001, "");
  const std::string second = main.utid;
  f.engine->Device().Advance(3);
  f.panel->OnFcmResult(1001, "");
  EXPECT_NE(first, second);
  EXPECT_NE(second, main.utid);
  EXPECT_EQ(f.engine->Prefs().GetString("userTimeId"), main.utid);
  EXPECT_TRUE(f.panel->IsShow());
  EXPECT_TRUE(f.ui.boxes.empty());
}

TEST(AgeVerification, UnknownCodesChangeNothing) {
  FcmFixture f;
  // Includes neighbours of handled codes: 501 follows 500, and 1002 follows 1001.
  for (int code : {0, 501, 1001 + 1, 9001}) f.panel->OnFcmResult(code, "");
  EXPECT_TRUE(f.panel->IsShow());
  EXPECT_TRUE(f.ui.boxes.empty());
  EXPECT_TRUE(f.platform().TakeToasts().empty());
}

TEST(AgeVerification, LoginButtonCopiesTheTapTapIds) {
  FcmFixture f;
  f.panel->tapLoginBtn->onClick.Invoke();
  EXPECT_EQ(f.panel->clientId, "placeholder");
  EXPECT_EQ(f.panel->serverUrl, "https://tap.zozaverid.example");
}

TEST(AgeVerification, TapTapAdapterStartsOnlyWithItsSwitch) {
  for (bool on : {false, true}) {
    ShellFixture f;
    f.Configure([on](BuildSettings& s) {
      s.offline = true;
      s.TapTap = on;
    });
    const ShellObjects shell = BuildShellObjects(f.engine->ActiveScene(), f.settings);
    shell.sdkManager.InitSDKManager();
    TapSDK& tap = *shell.sdkManager.tapSDK;
    EXPECT_EQ(tap.gameObject().activeSelf(), on);
    EXPECT_EQ(tap.tapFcm->gameObject().activeInHierarchy(), on);
    // The id is filled exactly when the switch is on, so an adapter left off keeps an empty one.
    EXPECT_EQ(tap.tapFcm->clientId.empty(), !on);
    EXPECT_TRUE(tap.characterId.empty());
  }
}

TEST(AgeVerification, HykbExitBoxQuitsThroughExitGame) {
  FcmFixture f;
  f.Configure([](BuildSettings& s) { s.HYKB = true; });
  // The shell objects were built in the fixture's constructor, before this Configure call, so the
  // manager's own flag is set too, ahead of InitSDKManager.
  f.shell->sdkManager.HYKB = true;
  f.shell->sdkManager.InitSDKManager();
  HykbSDK& hykb = *f.shell->sdkManager.hykbSDK;
  hykb.DoExitGame();
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].content, kFailed);
  f.ui.PressButton();
  EXPECT_TRUE(f.engine->quitPending());
  EXPECT_TRUE(hykb.kbUserId.empty());
}

}  // namespace
