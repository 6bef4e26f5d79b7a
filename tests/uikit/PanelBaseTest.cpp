/*
 * Checks how panels open, close and report a finished hide: an animated pop-up, a plain panel that
 * switches at once, and the loading panel. Frames of 0.05 seconds drive the animations, so a
 * duration becomes an exact number of frames and a movement can be read half way. Hide callbacks
 * raise one counter, which tells a finished hide from an interrupted one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UIRootFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/BasePanelUI.h"
#include "uikit/BasePanelV2.h"
#include "uikit/LoadingPanel.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"

namespace {

// A pop-up panel as the game's panels are made: both close buttons hide it.
class SamplePopup : public BasePanelV2 {
 public:
  void BtnEvent() override {
    BasePanelV2::BtnEvent();
    btnClose->onClick.AddListener([this] { Hide(); });
    bgClose->onClick.AddListener([this] { Hide(); });
  }
};

class SamplePanel : public BasePanelUI {};

class PanelBaseTest : public UIRootFixture {
 protected:
  int hides = 0;
  BasePanelV2::BtnEventCallBack CountHide() {
    return [this] { ++hides; };
  }

  // Sets the duration and runs one frame before handing the pop-up over, so tests receive it
  // hidden and at zero scale. It also fills frame, which stays null in tests that do not call it.
  SamplePopup& MakePopup(float duration) {
    SamplePopup& popup = UISkin::Stretched(root.panelLayer, "Popup").AddComponent<SamplePopup>();
    frame = std::make_unique<PopupFrame>(BuildPopupFrame(popup, "设置", {900, 1100}));
    popup.SetAniDurTime(duration);
    engine.Frame(kFrame);
    return popup;
  }
  float Scale(const BasePanelV2& popup) const { return popup.aniRoot->transform().localScale().x; }

  std::unique_ptr<PopupFrame> frame;
};

TEST_F(PanelBaseTest, APopupStartsCollapsedAndOpensWithAnOvershootToItsFullSize) {
  SamplePopup& popup = MakePopup(0.8f);
  EXPECT_FALSE(popup.IsShow());
  EXPECT_EQ(popup.aniRoot->transform().localScale(), Vector3::Zero());
  EXPECT_EQ(frame->title.text, "设置");

  popup.Show();
  EXPECT_TRUE(popup.IsShow());
  float largest = 0;
  // Sixteen frames of 0.05 s make up the 0.8 s duration; the peak is kept because the overshoot is
  // gone by the last frame.
  for (int i = 0; i < 16; ++i) {
    engine.Frame(kFrame);
    largest = std::max(largest, Scale(popup));
  }
  EXPECT_GT(largest, 1.01f);
  EXPECT_EQ(popup.aniRoot->transform().localScale(), Vector3::One());
  EXPECT_FALSE(popup.tw.IsActive());
}

TEST_F(PanelBaseTest, AHiddenPopupIsSwitchedOffAfterItShrinksAndRunsItsCallbackEachTime) {
  SamplePopup& popup = MakePopup(0.3f);
  popup.Show(CountHide());
  Run(0.3);
  popup.Hide();
  // Run rounds to whole frames: 0.25 s gives 5 of the 6 that a 0.3 s shrink needs, and the next
  // 0.05 s gives the last.
  Run(0.25);
  EXPECT_TRUE(popup.IsShow());  // still shrinking
  EXPECT_EQ(hides, 0);
  Run(0.05);
  EXPECT_FALSE(popup.IsShow());
  EXPECT_EQ(popup.aniRoot->transform().localScale(), Vector3::Zero());
  EXPECT_EQ(hides, 1);

  popup.Show();  // no new callback: the kept one runs again
  Run(0.3);
  Tap(frame->window);  // a tap on the window itself does not close it
  EXPECT_TRUE(popup.IsShow());
  TapAt({540, 1850});  // the backdrop above the window
  Run(0.3);
  EXPECT_EQ(hides, 2);
  // An explicit null clears the kept callback, unlike Show without an argument, so the count stays
  // at 2.
  popup.Show(nullptr);
  popup.Hide();
  Run(0.3);
  EXPECT_EQ(hides, 2);
}

TEST_F(PanelBaseTest, ShowingAClosingPopupGrowsItBackAndItsHideNeverFinishes) {
  SamplePopup& popup = MakePopup(0.8f);
  popup.Show(CountHide());
  Run(0.8);
  popup.Hide();
  Run(0.6);
  const float shrunk = Scale(popup);
  EXPECT_LT(shrunk, 0.9f);
  popup.Show();
  EXPECT_FLOAT_EQ(Scale(popup), shrunk);
  engine.Frame(kFrame);
  EXPECT_GT(Scale(popup), shrunk);
  // These 30 frames outlast the 16 of a full hide, so a hide still running would have switched the
  // pop-up off and raised the count.
  Run(1.5);
  EXPECT_TRUE(popup.IsShow());
  EXPECT_EQ(popup.aniRoot->transform().localScale(), Vector3::One());
  EXPECT_EQ(hides, 0);

  popup.Show();
  Run(0.2);
  const float opening = Scale(popup);
  popup.Hide();  // shrinks from where the opening stands
  EXPECT_FLOAT_EQ(Scale(popup), opening);
  Run(0.8);
  EXPECT_FALSE(popup.IsShow());
  // The callback given to the first Show survived the interrupted hide and runs once, when this
  // one finishes.
  EXPECT_EQ(hides, 1);
}

TEST_F(PanelBaseTest, APlainPanelSwitchesItsRootAndItsCloseButtonHidesIt) {
  GameObject& object = UISkin::Stretched(root.panelLayer, "Plain");
  SamplePanel& panel = object.AddComponent<SamplePanel>();
  GameObject& body = UISkin::Stretched(object, "Root");
  panel.rootRect = &RectTransform::Of(body);
  UISkin::AddSliced(body, UISkin::PanelSprite());
  panel.closeBtn = &UISkin::AddCloseButton(body);
  // A second child gives the panel somewhere to move: alone, it would have index 0 both as last
  // and as first.
  UISkin::Stretched(root.panelLayer, "Other");
  engine.Frame(kFrame);

  panel.Show(CountHide());
  EXPECT_TRUE(panel.IsShow());
  Tap(panel.closeBtn->gameObject());
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(hides, 1);
  panel.Show();
  panel.Hide();
  EXPECT_EQ(hides, 2);

  panel.SetAsLast();
  EXPECT_EQ(RectTransform::Of(object).GetSiblingIndex(), 1);
  panel.SetAsFirst();
  EXPECT_EQ(RectTransform::Of(object).GetSiblingIndex(), 0);
  panel.OnClose();
  // The destruction takes effect in this frame, which leaves Other as the single child.
  engine.Frame(kFrame);
  EXPECT_TRUE(root.panelLayer.transform().childCount() == 1);
}

TEST_F(PanelBaseTest, TheLoadingPanelComesToTheFrontWithItsTipAndTurnsUntilHidden) {
  LoadingPanel& loading = *manager.loadingPanel;
  loading.Show("兑换中...");
  EXPECT_TRUE(loading.IsShow());
  EXPECT_EQ(loading.loadingTip->text, "兑换中...");
  Transform& parent = *loading.transform().parent();
  EXPECT_EQ(parent.GetChild(parent.childCount() - 1), &loading.transform());
  const float before = loading.spinner->localEulerAngles().z;
  engine.Frame(kFrame);
  EXPECT_NE(loading.spinner->localEulerAngles().z, before);

  loading.Hide();
  EXPECT_FALSE(loading.IsShow());
  const float stopped = loading.spinner->localEulerAngles().z;
  engine.Frame(kFrame);
  EXPECT_EQ(loading.spinner->localEulerAngles().z, stopped);
}

}  // namespace
