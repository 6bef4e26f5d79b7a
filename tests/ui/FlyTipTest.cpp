/*
 * Drives the fly-tip queue of the UI manager in small steps of time and checks which texts are on
 * screen, in what order, and which view carries them. Tests queue tips with ShowFlyTip, move time
 * on with Run and compare the result. One helper collects the views in the persistent scene
 * whether shown or hidden, the other reads the shown ones from the root canvas. TakeShownTips
 * hands over the texts released so far and empties its record, so a second call returns nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIRootFixture.h"
#include "engine/ui/Button.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "ui/MessageTipUI.h"
#include "ui/UISkin.h"
#include "ui/UIViewHooks.h"

namespace {

using testing::ElementsAre;

class FlyTipTest : public UIRootFixture {
 protected:
  /// Every fly-tip view made so far, in the order they were made.
  std::vector<MessageTipUI*> Views() {
    // Hidden views count too, so an unchanged size after a new tip proves that an old view was
    // reused.
    std::vector<MessageTipUI*> views;
    for (const auto& object : engine.PersistentScene().allObjects()) {
      if (auto* view = object->GetComponent<MessageTipUI>()) views.push_back(view);
    }
    return views;
  }

  /// The texts on screen, back to front.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    // A later child is drawn in front, so the newest tip is expected last.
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
  // A tenth of a second lets this tip end within the half second below; otherwise the next tip
  // would need a second view.
  manager.ShowFlyTip(outside, 0.1f, TextMarkup::Plain);
  ASSERT_EQ(Views().size(), 1u);
  Text& content = *Views()[0]->content;
  EXPECT_EQ(content.text, outside);
  // One glyph for each code point means that no tag was consumed as markup.
  EXPECT_EQ(content.Layout().glyphs.size(), DecodeUtf8(outside).size());
  Run(0.5);
  manager.ShowFlyTip(outside, 2);
  ASSERT_EQ(Views().size(), 1u);
  // The four tags are markup again, which leaves the two characters between them.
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

  // Released at about 0, 0.3 and 0.6 s, the tips end near 2.0, 2.3 and 2.6 s, so all three still
  // overlap here.
  Run(1.3);  // 1.95 s
  EXPECT_EQ(Shown().size(), 3u);
  Run(0.1);  // 2.05 s: the first has had its two seconds
  EXPECT_THAT(Shown(), ElementsAre("满级", "道具已经满了"));
  EXPECT_FALSE(manager.isShowFlyTip);  // its step 0.9 s after the burst found the queue empty
  Run(0.6);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FlyTipTest, ViewsAreReusedTheFirstBackFirst) {
  for (const char* tip : {"a", "b", "c"}) manager.ShowFlyTip(tip, 2);
  // The last tip starts near 0.6 s and ends near 2.6 s, so after three seconds every view is back
  // in the list.
  Run(3);
  const std::vector<MessageTipUI*> made = Views();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_THAT(manager.messageTipList, ElementsAre(made[0], made[1], made[2]));

  manager.ShowFlyTip("d", 2);
  EXPECT_EQ(Views().size(), 3u);
  EXPECT_TRUE(made[0]->IsShow());
  EXPECT_EQ(made[0]->content->text, "d");
  // The list holds idle views only: the reused one has left its front.
  EXPECT_THAT(manager.messageTipList, ElementsAre(made[1], made[2]));
}

TEST_F(FlyTipTest, TipsOfDifferentLengthsHideOnTheirOwnAndDriftUpwards) {
  manager.ShowFlyTip("long", 3);
  manager.ShowFlyTip("short", 1);
  MessageTipUI& first = *Views().at(0);
  // Read before a frame has run, so the tween has not moved the view yet.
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
  // One second covers the 0.3 s steps for both tips, after which the empty queue clears the flag.
  Run(1);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(manager.TakeShownTips().empty());
  EXPECT_FALSE(manager.isShowFlyTip);
}

}  // namespace
