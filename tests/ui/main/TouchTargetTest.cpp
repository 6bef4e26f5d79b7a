/*
 * Measures the interactable controls of the running game, once per phone shape, against the
 * smallest side a finger needs. The test sets the screen size and the stored level before the game
 * starts, measures the main screen, then sends one popup after another through Check, which opens
 * it, waits, measures and closes it. The measuring walks whole scenes rather than the popup alone,
 * so main-screen controls that stay active under a popup are measured again. Closing between
 * checks keeps one popup from showing up in the next one's results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/BigNumber.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"

namespace game_ui_test {
namespace {

// The smallest side of a control a finger uses, in CSS pixels.
constexpr float kSmallestTarget = 44;

// A phone 390 CSS pixels wide, upright and sideways; the screen's pixels are CSS pixels here.
struct PhoneShape {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int width, height;
};
constexpr PhoneShape kPhones[] = {{"upright", 390, 844}, {"sideways", 844, 390}};

class TouchTargetTest : public GameUITest, public testing::WithParamInterface<PhoneShape> {
 protected:
  // Every control shown that takes a press: each side at least kSmallestTarget.
  void ExpectFingerSized(const std::string& screen) {
    // Brings the layout up to date first; otherwise the rectangles below could still be those from
    // before the panel opened.
    Canvas::ForceUpdateCanvases();
    // The persistent scene is put in by hand, beside the ones engine.scenes() lists.
    std::vector<const Scene*> scenes{&engine.PersistentScene()};
    for (const auto& scene : engine.scenes()) scenes.push_back(scene.get());
    int controls = 0;
    for (const Scene* scene : scenes) {
      for (const auto& object : scene->allObjects()) {
        if (object->destroyRequested() || !object->activeInHierarchy()) continue;
        const Selectable* control = object->GetComponent<Selectable>();
        if (!control || !control->IsInteractable()) continue;
        ++controls;
        const Rect rect = RectTransform::Of(*object).WorldRect();
        // The 0.01 allows for float rounding in the layout: a side of 43.995 passes, one of 43.9
        // fails.
        EXPECT_GE(rect.width + 0.01f, kSmallestTarget) << screen << ": " << object->Path() << " is too narrow";
        EXPECT_GE(rect.height + 0.01f, kSmallestTarget) << screen << ": " << object->Path() << " is too low";
      }
    }
    // Without this, a screen that showed no control at all would pass.
    EXPECT_GT(controls, 0) << screen;
  }

  // Opens something, lets its animation end, checks it and closes it again.
  void Check(const std::string& screen, const std::function<void()>& open, const std::function<void()>& close) {
    open();
    // One second outlasts the opening animation, so a panel is not measured while it is still
    // changing.
    Play(1);
    ExpectFingerSized(screen);
    close();
    Play(1);
  }
};

TEST_P(TouchTargetTest, EveryControlIsBigEnoughForAFinger) {
  engine.Subsystem<Screen>().SetSize(GetParam().width, GetParam().height);
  // Has to be stored before StartGame, which reads the progress.
  engine.Prefs().SetInt("levelId", 10);  // the final button shows
  StartGame();
  TakeErrors();
  Play(1);
  ExpectFingerSized("main screen");
  BMUIManager& ui = *panels;
  const auto popup = [this](BasePanelV2& panel, const std::string& name, const std::function<void()>& open) {
    Check(name, open, [&panel] { panel.Hide(); });
  };
  popup(*ui.upgradePanel, "upgrade", [&] { ui.upgradePanel->Show(); });
  popup(*ui.levelPanel, "level", [&] { ui.levelPanel->Show(); });
  popup(*ui.nextLevelPanel, "next level", [&] { ui.nextLevelPanel->Show(BigNumber(50, 1), 1); });
  popup(*ui.missionPanel, "mission", [&] { ui.missionPanel->Show(); });
  popup(*ui.botsPanel, "bots", [&] { ui.botsPanel->Show(); });
  popup(*ui.handBookPanel, "handbook", [&] { ui.handBookPanel->Show(); });
  popup(*ui.settingPanel, "settings", [&] { ui.settingPanel->Show(); });
  // The choice opens from the settings panel, so that panel gets a second to finish opening before
  // the click, and the two close in reverse order.
  Check("language choice", [&] {
    ui.settingPanel->Show();
    Play(1);
    ui.settingPanel->OnLanguageClick();
  }, [&] {
    ui.settingPanel->CloseLanguageChoice();
    ui.settingPanel->Hide();
  });
  GiftCodeUI& giftCode = *ui.settingPanel->giftCodeUI;
  Check("gift code", [&] { giftCode.Show([](const GCResponseData&) {}); }, [&] { giftCode.Hide(); });
  // Closed by Hide rather than by a button, so the null callbacks play no part.
  Check("message box", [] { UIManager::Instance().ShowTwoBtnBox("?", "", "", nullptr, nullptr); },
        [] { UIManager::Instance().messageBoxUI->Hide(); });
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargetTest, testing::ValuesIn(kPhones),
                         [](const testing::TestParamInfo<PhoneShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_ui_test
