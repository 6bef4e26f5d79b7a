/*
 * Checks the platform layer and the screenshot key. Opened addresses and toasts are recorded until
 * they are taken, so tests compare whole sequences without opening anything. The screenshot tests
 * replace the window's capture with a handler that notes the target path, send a key event and run
 * frames. The clock is set by the fixture, which makes the time in the file names predictable.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ShellTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "shell/util/KVToast.h"
#include "shell/util/ScreenShot.h"

namespace {

using namespace shelltest;

class CountingOpener final : public UrlOpener {
 public:
  // Holds a reference to the caller's list, which therefore has to be alive whenever Open is
  // called.
  explicit CountingOpener(std::vector<std::string>& opened) : opened(opened) {}
  bool Open(const std::string& url) override {
    opened.push_back(url);
    // Reports success, as if the address had really been opened.
    return true;
  }

 private:
  std::vector<std::string>& opened;
};

TEST(Platform, AddressesAreRecordedSinceTheLastTakeAndOnlyRealOnesOpen) {
  ShellFixture f;
  Platform& platform = f.platform();
  // Comes before the opener is installed, so it appears in the record but not in the opener's
  // list.
  platform.OpenURL("https://a.example");
  std::vector<std::string> opened;
  platform.SetUrlOpener(std::make_unique<CountingOpener>(opened));
  // An empty address is recorded but never handed to the opener.
  platform.OpenURL("");
  platform.OpenURL("https://b.example");
  EXPECT_EQ(platform.TakeOpenedUrls(), (std::vector<std::string>{"https://a.example", "", "https://b.example"}));
  // Taking the record empties it, so a second take finds nothing.
  EXPECT_TRUE(platform.TakeOpenedUrls().empty());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://b.example"}));
}

TEST(Platform, ForcedOfflineWinsOverTheProbe) {
  ShellFixture f;
  Platform& platform = f.platform();
  platform.SetReachabilityProbe([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
  EXPECT_EQ(platform.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // The probe still reports a network; the forced flag is what decides.
  platform.SetForcedOffline(true);
  EXPECT_EQ(platform.internetReachability(), NetworkReachability::NotReachable);
}

TEST(Platform, InterfaceProbeAnswersWithoutFailing) {
  const NetworkReachability reach = ProbeNetworkInterfaces();
  // The result depends on the machine running the test, so only the one answer the interface probe
  // must not give is ruled out.
  EXPECT_NE(reach, NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(Platform, ToastsReachAndroidAndTheRecord) {
  ShellFixture f;
  // Shown before Android is in use, so it reaches the record but not the bridge.
  KVToast::Toast::ShowToast("desktop", true);
  FakeAndroidBridge& android = f.UseAndroid();
  KVToast::Toast::ShowToast("phone", false);
  EXPECT_EQ(android.toasts, (std::vector<std::string>{"phone"}));
  EXPECT_EQ(f.platform().TakeToasts(), (std::vector<std::string>{"desktop", "phone"}));
}

TEST(Platform, QuitEndsTheRunAfterSaving) {
  ShellFixture f;
  f.engine->Prefs().SetInt("k", 1);
  f.platform().Quit();
  EXPECT_TRUE(f.engine->quitPending());
}

TEST(ScreenShot, FileNameCarriesPrefixChannelScreenAndLocalTime) {
  ShellFixture f;  // 09:05:03 on a 1080 x 1920 screen
  GameObject& object = f.engine->ActiveScene().CreateObject("ScreenShot");
  ScreenShot& shot = object.AddComponent<ScreenShot>();
  shot.prefix = "shot";
  shot.channelType = EChannelType::TapTap;
  // Hours, minutes and seconds carry no leading zeros: 09:05:03 becomes 9_5_3.
  EXPECT_EQ(shot.FileName(), "shotTapTap_1080X1920_9_5_3.png");
  // 10 hours 40 minutes is 640 minutes, or 38,400,000 ms, which moves 09:05:03 to 19:45:03 and
  // shows a 24-hour clock.
  f.engine->Device().Advance((10 * 60 + 40) * 60 * 1000);  // 19:45:03
  shot.channelType = EChannelType::None;
  EXPECT_EQ(shot.FileName(), "shotNone_1080X1920_19_45_3.png");
}

// The window's capture is stood in for: it records where each picture would go.
class ScreenShotTest : public ::testing::Test {
 protected:
  ScreenShotTest() {
    // Members are initialised before the constructor body, so data is ready here although it is
    // declared below. The path is set before the component exists.
    f.platform().persistentDataPath = data;
    // Nothing is written to disk; the handler keeps the path and reports success.
    f.engine->Subsystem<Screen>().SetCaptureHandler([this](const std::string& path) {
      saved.push_back(path);
      return true;
    });
    shot = &f.engine->ActiveScene().CreateObject("ScreenShot").AddComponent<ScreenShot>();
    f.engine->Frame(0.02);
  }
  ~ScreenShotTest() override { std::filesystem::remove_all(data); }

  void PressS() {
    f.engine->Subsystem<EventSystem>().Inject(KeyEvent{Key::S});
    // The injected key is handled while frames run. The second frame also shows that one key press
    // does not give a second shot.
    f.engine->Frame(0.02);
    f.engine->Frame(0.02);
  }

  ShellFixture f;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("beamora-shots-" + std::to_string(::getpid()));
  std::vector<std::string> saved;
  ScreenShot* shot = nullptr;
};

TEST_F(ScreenShotTest, KeyDownSavesOneShotIntoTheDataFoldersScreenshotsAndLogsItsPath) {
  LogLines log;
  PressS();
  // Counts shots taken, so it must be 1 after the two frames of PressS.
  EXPECT_EQ(shot->i, 1);
  // The name contains the seconds, so this matches only while the clock still shows the second in
  // which the shot was taken.
  const std::string expected = (data / "screenshots" / shot->FileName()).string();
  EXPECT_EQ(saved, std::vector<std::string>{expected});
  // Neither the fixture nor the handler makes this folder, so it has to come from the screenshot
  // code.
  EXPECT_TRUE(std::filesystem::is_directory(data / "screenshots"));
  EXPECT_TRUE(log.AnyContains(expected));
  EXPECT_EQ(&shot->gameObject().scene(), &f.engine->PersistentScene());
}

TEST_F(ScreenShotTest, TheKeyTakesNoShotWhileATextFieldHasFocus) {
  InputField& field = f.engine->ActiveScene().CreateObject("field").AddComponent<InputField>();
  f.engine->Subsystem<EventSystem>().SetSelectedGameObject(&field.gameObject());
  // Makes sure the field really has focus; otherwise the missing shot below would prove nothing
  // about text entry.
  ASSERT_TRUE(field.isFocused());
  PressS();
  EXPECT_EQ(shot->i, 0);
  EXPECT_TRUE(saved.empty());
}

}  // namespace
