#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIRootFixture.h"
#include "engine/ui/Button.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "uikit/MessageTipUI.h"
#include "uikit/UISkin.h"
#include "ui/UIViewHooks.h"

namespace {

using testing::ElementsAre;

class FlyTipTest : public UIRootFixture {
 protected:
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

TEST_F(FlyTipTest, ABurstIsReleasedOneEveryThreeTenthsAndEachStaysItsTime) {
  manager.ShowFlyTip("金币数量不足", 2);
  manager.ShowFlyTip("满级", 2);
  manager.ShowFlyTip("道具已经满了", 2);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));  // at once, in the same frame
  EXPECT_TRUE(manager.isShowFlyTip);

  Run(0.25);
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足"));
  Run(0.1);  // 0.35 s
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足", "满级"));
  Run(0.3);  // 0.65 s: the newest is in front
  EXPECT_THAT(Shown(), ElementsAre("金币数量不足", "满级", "道具已经满了"));
  EXPECT_THAT(manager.TakeShownTips(), ElementsAre("金币数量不足", "满级", "道具已经满了"));
  EXPECT_TRUE(manager.TakeShownTips().empty());

  Run(1.3);  // 1.95 s
  EXPECT_EQ(Shown().size(), 3u);
  Run(0.1);  // 2.05 s: the first has had its two seconds
  EXPECT_THAT(Shown(), ElementsAre("满级", "道具已经满了"));
  EXPECT_FALSE(manager.isShowFlyTip);  // its step 0.9 s after the burst found the queue empty
  Run(0.6);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FlyTipTest, QueuedTipsNeverOverlapWhileTheyRise) {
  for (int i = 0; i < 9; ++i) manager.ShowFlyTip("tip " + std::to_string(i), i == 3 ? 3 : 2);
  ExpectTipsApart(0.7);
  EXPECT_EQ(ShownRects().size(), 3u);
  ExpectTipsApart(4);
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
    ExpectTipsApart(2.8, keepClear);
    EXPECT_TRUE(Shown().empty());
    row.SetActive(false);
    pressed.button.gameObject().SetActive(false);
  }
}

TEST_F(FlyTipTest, ViewsAreReusedTheFirstBackFirst) {
  for (const char* tip : {"a", "b", "c"}) manager.ShowFlyTip(tip, 2);
  Run(3);
  const std::vector<MessageTipUI*> made = Views();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_THAT(manager.messageTipList, ElementsAre(made[0], made[1], made[2]));

  manager.ShowFlyTip("d", 2);
  EXPECT_EQ(Views().size(), 3u);
  EXPECT_TRUE(made[0]->IsShow());
  EXPECT_EQ(made[0]->content->text, "d");
  EXPECT_THAT(manager.messageTipList, ElementsAre(made[1], made[2]));
}

TEST_F(FlyTipTest, TipsOfDifferentLengthsHideOnTheirOwnAndDriftUpwards) {
  manager.ShowFlyTip("long", 3);
  manager.ShowFlyTip("short", 1);
  MessageTipUI& first = *Views().at(0);
  const float startY = RectTransform::Of(first.gameObject()).anchoredPosition().y;
  Run(1.4);  // the short one, shown at 0.3 s, is gone
  EXPECT_THAT(Shown(), ElementsAre("long"));
  EXPECT_GT(RectTransform::Of(first.gameObject()).anchoredPosition().y, startY);
  Run(1.7);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FLOAT_EQ(RectTransform::Of(first.gameObject()).anchoredPosition().y, first.tweenPos->to.y);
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
  EXPECT_TRUE(manager.TakeShownTips().empty());
  EXPECT_FALSE(manager.isShowFlyTip);
}

}  // namespace
