#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIRootFixture.h"
#include "engine/ui/Button.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "uikit/BasePanelUI.h"
#include "uikit/BasePanelV2.h"
#include "uikit/FlyTipAnchor.h"
#include "uikit/MessageTipUI.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"
#include "ui/UIViewHooks.h"

namespace {

using testing::ElementsAre;

// A pop-up panel as the game's panels are made.
class SamplePopup : public BasePanelV2 {
 public:
  std::unique_ptr<PopupFrame> frame;
};

class SamplePanel : public BasePanelUI {};

class FlyTipTest : public UIRootFixture {
 protected:
  SamplePopup& MakePopup() {
    SamplePopup& popup = UISkin::Stretched(root.panelLayer, "Popup").AddComponent<SamplePopup>();
    popup.frame = std::make_unique<PopupFrame>(BuildPopupFrame(popup, "设置", {900, 1100}));
    engine.Frame(kFrame);
    return popup;
  }

  /// Every fly-tip view made so far, in the order they were made.
  std::vector<MessageTipUI*> Views() {
    std::vector<MessageTipUI*> views;
    for (const auto& object : engine.PersistentScene().allObjects()) {
      if (auto* view = object->GetComponent<MessageTipUI>()) views.push_back(view);
    }
    return views;
  }

  /// The screen rectangles of the tips on screen.
  std::vector<Rect> ShownRects() {
    Canvas::ForceUpdateCanvases();
    std::vector<Rect> rects;
    for (MessageTipUI* view : Views()) {
      if (view->IsShow()) rects.push_back(ScreenRect(view->gameObject()));
    }
    return rects;
  }

  static Rect ScreenRect(GameObject& object) { return RectTransform::Of(object).WorldRect(); }

  /// Frame by frame for `seconds`: no two tips on screen overlap, and none overlaps `keepClear`.
  void ExpectTipsApart(double seconds, std::vector<Rect> keepClear = {}) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      const std::vector<Rect> rects = ShownRects();
      for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) ASSERT_FALSE(Overlaps(rects[i], rects[j])) << "frame " << frame;
        for (const Rect& area : keepClear) ASSERT_FALSE(Overlaps(rects[i], area)) << "frame " << frame;
      }
      engine.Frame(kFrame);
    }
  }

  /// The texts on screen, back to front.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (Transform* child : manager.rootCanvas->transform().children()) {
      auto* view = child->gameObject().GetComponent<MessageTipUI>();
      if (view && view->IsShow()) texts.push_back(view->content->text);
    }
    return texts;
  }
};

// Outside text keeps its tags as characters; the view is reused by a tip of the game's own
// markup afterwards, which styles again.
TEST_F(FlyTipTest, APlainTipShowsItsTagsAsWrittenAndItsViewStylesTheNextRichTip) {
  const std::string outside = "<size=150><color=red>过期</color></size>";
  manager.ShowFlyTip(outside, 0.1f, TextMarkup::Plain);
  ASSERT_EQ(Views().size(), 1u);
  Text& content = *Views()[0]->content;
  EXPECT_EQ(content.text, outside);
  EXPECT_EQ(content.Layout().glyphs.size(), DecodeUtf8(outside).size());
  Run(0.5);
  manager.ShowFlyTip(outside, 2);
  ASSERT_EQ(Views().size(), 1u);
  EXPECT_EQ(content.Layout().glyphs.size(), 2u);
}

// Different tips asked for at once show one at a time at one place: each stands its shortest
// time before the next takes its place, and the last one stays its own time.
TEST_F(FlyTipTest, ABurstShowsOneTipAtATimeEachStandingItsShortestTimeFirst) {
  manager.ShowFlyTip("金币数量不足", 2);
  manager.ShowFlyTip("满级", 2);
  manager.ShowFlyTip("道具已经满了", 2);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));  // at once, in the same frame
  EXPECT_TRUE(manager.isShowFlyTip);
  const Rect place = ShownRects().at(0);

  Run(0.8);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));
  Run(0.2);  // 1.0 s: the second has taken the first one's place
  EXPECT_THAT(Shown(), ElementsAre("满级"));
  EXPECT_NEAR(ShownRects().at(0).y, place.y, 2);
  Run(0.9);  // 1.9 s
  EXPECT_THAT(Shown(), ElementsAre("道具已经满了"));
  EXPECT_THAT(manager.TakeShownTips(), ElementsAre("金币数量不足", "满级", "道具已经满了"));
  Run(1.7);
  EXPECT_THAT(Shown(), ElementsAre("道具已经满了"));
  EXPECT_FALSE(manager.isShowFlyTip);  // its next step found the queue empty
  Run(0.4);  // the last has had its two seconds
  EXPECT_TRUE(Shown().empty());
}

// Asked for again, the tip on screen stays its time anew; one asked for twice while it waits
// is queued once.
TEST_F(FlyTipTest, ATipAskedForAgainStaysItsTimeAnewAndWaitsOnce) {
  manager.ShowFlyTip("满级", 2);
  Run(1.5);
  manager.ShowFlyTip("满级", 2);
  manager.ShowFlyTip("金币数量不足", 2);
  manager.ShowFlyTip("金币数量不足", 2);
  EXPECT_EQ(manager.tipDataQueue.size(), 1u);
  Run(0.8);  // 2.3 s: the first, asked for again at 1.5 s, still stands
  EXPECT_THAT(Shown(), ElementsAre("满级"));
  Run(0.3);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));
  EXPECT_THAT(manager.TakeShownTips(), ElementsAre("满级", "满级", "金币数量不足", "金币数量不足"));
  Run(2.1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FlyTipTest, QueuedTipsNeverOverlap) {
  for (int i = 0; i < 9; ++i) manager.ShowFlyTip("tip " + std::to_string(i), i == 3 ? 3 : 2);
  ExpectTipsApart(12);
  EXPECT_TRUE(Shown().empty());
}

// A control pressed where the tips would rise, low, high, and one inside a row: every tip of the
// burst its click starts keeps clear of it (and of its row) for the tips' whole life.
TEST_F(FlyTipTest, TipsKeepClearOfTheControlJustPressed) {
  struct Case {
    const char* name;
    Vector2 position;
    bool inRow;
  };
  for (const Case& c : {Case{"middle", {0, 100}, false}, Case{"low", {0, -760}, false}, Case{"high", {0, 800}, false},
                        Case{"row", {0, 60}, true}, Case{"row near the top", {0, 620}, true}}) {
    SCOPED_TRACE(c.name);
    GameObject& row = UISkin::Child(root.panelLayer, "Row", {1040, 180}, c.inRow ? c.position : Vector2{0, -2000});
    GameObject& parent = c.inRow ? row : root.panelLayer;
    const UISkin::LabelledButton pressed =
        UISkin::AddButton(parent, "Pressed", {300, 120}, c.inRow ? Vector2{340, 0} : c.position, "press");
    pressed.button.onClick.AddListener([&] {
      for (const char* tip : {"金币数量不足", "满级", "道具已经满了"}) manager.ShowFlyTip(tip, 2);
    });
    engine.Frame(kFrame);
    Tap(pressed.button.gameObject());
    ASSERT_EQ(Shown().size(), 1u);
    std::vector<Rect> keepClear{ScreenRect(pressed.button.gameObject())};
    if (c.inRow) keepClear.push_back(ScreenRect(row));
    ExpectTipsApart(4, keepClear);
    EXPECT_TRUE(Shown().empty());
    row.SetActive(false);
    pressed.button.gameObject().SetActive(false);
  }
}

// A pop-up's tips stand on its window's lower edge, clear of its content; hiding the pop-up
// takes them away at once, the waiting ones too.
TEST_F(FlyTipTest, APopupsTipsStandOnItsLowerEdgeAndLeaveWithIt) {
  SamplePopup& popup = MakePopup();
  popup.Show();
  Run(1);
  GameObject& row = UISkin::Child(popup.frame->content, "Row", {800, 180}, {0, 0});
  const UISkin::LabelledButton pressed = UISkin::AddButton(row, "Pressed", {300, 120}, {200, 0}, "press");
  pressed.button.onClick.AddListener([&] {
    manager.ShowFlyTip("满级", 2);
    manager.ShowFlyTip("金币数量不足", 2);
  });
  engine.Frame(kFrame);
  Tap(pressed.button.gameObject());
  ASSERT_THAT(Shown(), ElementsAre("满级"));
  const Rect window = ScreenRect(popup.aniRoot->gameObject());
  const Rect tip = ShownRects().at(0);
  EXPECT_NEAR(tip.x + tip.width / 2, window.x + window.width / 2, 1);
  EXPECT_LT(tip.yMin(), window.yMin());
  EXPECT_GT(tip.yMax(), window.yMin());
  EXPECT_LT(tip.yMax(), ScreenRect(popup.frame->content).yMin() + 20);

  popup.Hide();
  EXPECT_TRUE(Shown().empty());
  Run(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(manager.tipDataQueue.empty());
  // Its view went back to the free list once, and the hide it had coming never follows.
  EXPECT_EQ(manager.messageTipList.size(), 1u);
  manager.ShowFlyTip("金币数量不足", 2);
  Run(1.5);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));
}

// A screen shown over the one a tip answers takes that tip away; a screen's own anchor says
// where its tips stand.
TEST_F(FlyTipTest, AScreenShownOverATipTakesItAwayAndAnAnchorPlacesTips) {
  SamplePanel& panel = UISkin::Stretched(root.panelLayer, "Panel").AddComponent<SamplePanel>();
  GameObject& panelRoot = UISkin::Stretched(panel.gameObject(), "Root");
  panel.rootRect = &RectTransform::Of(panelRoot);
  GameObject& anchor = UISkin::Child(panelRoot, "TipAnchor", {800, 140}, {0, -600});
  anchor.AddComponent<FlyTipAnchor>();
  const UISkin::LabelledButton pressed = UISkin::AddButton(panelRoot, "Pressed", {300, 120}, {0, 300}, "press");
  pressed.button.onClick.AddListener([&] { manager.ShowFlyTip("道具已经满了", 2); });
  panel.Show();
  engine.Frame(kFrame);
  Tap(pressed.button.gameObject());
  ASSERT_THAT(Shown(), ElementsAre("道具已经满了"));
  const Rect place = ScreenRect(anchor);
  const Rect tip = ShownRects().at(0);
  EXPECT_GE(tip.xMin(), place.xMin() - 0.5f);
  EXPECT_LE(tip.xMax(), place.xMax() + 0.5f);
  EXPECT_GE(tip.yMin(), place.yMin() - 0.5f);
  EXPECT_LE(tip.yMax(), place.yMax() + 0.5f);

  SamplePopup& popup = MakePopup();
  popup.Show();
  EXPECT_TRUE(Shown().empty());
}

// One view serves tip after tip: the tip that leaves hands its view to the one taking its place.
TEST_F(FlyTipTest, OneViewServesTipAfterTip) {
  for (const char* tip : {"a", "b", "c"}) manager.ShowFlyTip(tip, 2);
  Run(4.5);
  ASSERT_EQ(Views().size(), 1u);
  EXPECT_THAT(manager.messageTipList, ElementsAre(Views()[0]));
  manager.ShowFlyTip("d", 2);
  EXPECT_TRUE(Views()[0]->IsShow());
  EXPECT_EQ(Views()[0]->content->text, "d");
  EXPECT_TRUE(manager.messageTipList.empty());
}

TEST_F(FlyTipTest, ATipDriftsUpALittleAndWithReducedMotionKeepsStill) {
  manager.ShowFlyTip("drifts", 2);
  MessageTipUI& view = *Views().at(0);
  const float startY = RectTransform::Of(view.gameObject()).anchoredPosition().y;
  Run(1.9);
  const float risen = RectTransform::Of(view.gameObject()).anchoredPosition().y - startY;
  EXPECT_GT(risen, 4);
  EXPECT_LT(risen, 30);
  Run(0.3);
  manager.reducedMotion = true;
  manager.ShowFlyTip("stays", 2);
  const float still = RectTransform::Of(view.gameObject()).anchoredPosition().y;
  Run(1.9);
  EXPECT_FLOAT_EQ(RectTransform::Of(view.gameObject()).anchoredPosition().y, still);
}

TEST_F(FlyTipTest, ATipDoesNotTakeTheTapsOfWhatLiesBelowIt) {
  int clicks = 0;
  const UISkin::LabelledButton below = UISkin::AddButton(root.panelLayer, "Below", {1000, 1900}, {}, "below");
  below.button.onClick.AddListener([&] { ++clicks; });
  engine.Frame(kFrame);
  manager.ShowFlyTip("over", 2);
  Tap(Views().at(0)->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(FlyTipTest, TheGameCoreReachesTheTipsThroughTheViewHooks) {
  UIViewHooks hooks;
  ViewHooks& view = hooks;
  view.ShowFlyTip("金币数量不足", 2);
  EXPECT_THAT(manager.TakeShownTips(), ElementsAre("金币数量不足"));
}

TEST_F(FlyTipTest, WithoutATemplateTipsAreDroppedAndTheLoopStillEnds) {
  manager.messageTipUI = {};
  manager.ShowFlyTip("lost", 2);
  manager.ShowFlyTip("lost too", 2);
  Run(1);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_THAT(manager.TakeShownTips(), ElementsAre("lost", "lost too"));  // asked for, as the dump tells
  EXPECT_FALSE(manager.isShowFlyTip);
}

// Reduced motion: each tip stays where it appears for its whole life, and a burst still never
// overlaps.
TEST_F(FlyTipTest, StillTipsStayWhereTheyAppearAndNeverOverlap) {
  manager.reducedMotion = true;
  for (int i = 0; i < 5; ++i) manager.ShowFlyTip("tip " + std::to_string(i), 2);
  engine.Frame(kFrame);
  const Rect first = ShownRects().at(0);
  ExpectTipsApart(1.5);
  ASSERT_FALSE(ShownRects().empty());
  EXPECT_EQ(ScreenRect(Views().at(0)->gameObject()).y, first.y);
}

}  // namespace
