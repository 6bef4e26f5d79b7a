/*
 * Runs acts that animate interface rectangles, singly and in serial or parallel lists, and checks
 * values, end times and cleanup. Playing a leaf creates a tween component on its target; when that
 * tween finishes the leaf ends, and a list reports one end of its own once its children are done.
 * The finish callback records engine time, so endTimes shows both how often and when an act ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../localization/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "framework/actions/ActParallel.h"
#include "framework/actions/ActSerial.h"
#include "framework/actions/UIActColor.h"
#include "framework/actions/UIActPosition.h"
#include "framework/actions/UIActScale.h"

namespace {

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kRed{1, 0, 0, 1};

template <class T>
int CountOn(const GameObject& object) {
  int count = 0;
  // The dynamic_cast also counts components of types derived from T.
  for (const auto& c : object.components()) count += dynamic_cast<T*>(c.get()) != nullptr;
  return count;
}

// Interface rectangles with images, animated in frames of a quarter second.
class UIActTest : public ::testing::Test {
 protected:
  RectTransform& MakeRect(const std::string& name) {
    GameObject& object = scene.CreateObject(name);
    // ColorOf reads the colour through this component, so every rectangle needs one.
    object.AddComponent<Image>();
    return RectTransform::Of(object);
  }
  void Run(double seconds) {
    // Whole frames only: a time between two multiples of 0.25 is rounded up, so Run(0.3) takes two
    // frames. The tolerance keeps a rounding error from adding another.
    for (double t = 0; t < seconds - 1e-9; t += 0.25) engine.Frame(0.25);
  }
  double Now() { return engine.Time().time; }
  void CountEnds(Act& act) {
    act.SetFinishCallBack([this](Act&) { endTimes.push_back(Now()); });
  }
  Color ColorOf(RectTransform& rect) { return rect.gameObject().GetComponent<Image>()->color; }

  // Declared before the scene and the rectangles, whose initialisers use it in this order.
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  RectTransform& a = MakeRect("a");
  RectTransform& b = MakeRect("b");
  RectTransform& c = MakeRect("c");
  std::vector<double> endTimes;
};

TEST_F(UIActTest, SerialLeavesStartOneAfterAnotherAndTheListEndsOnceAfterTheLast) {
  auto serial = std::make_unique<ActSerial>();
  // The list takes ownership of each child; the pointers kept here are only for looking and hold
  // as long as the list does.
  auto* fade = static_cast<UIActColor*>(serial->AddChildAct(std::make_unique<UIActColor>(&a, kClear, kRed, 0.5f)));
  auto* move = static_cast<UIActPosition*>(
      serial->AddChildAct(std::make_unique<UIActPosition>(&b, Vector3{0, 0, 0}, Vector3{0, 300, 0}, 1.0f)));
  auto* grow = static_cast<UIActScale*>(serial->AddChildAct(std::make_unique<UIActScale>(&c, 0.5f, 2.0f, 0.5f)));
  CountEnds(*serial);
  serial->Play();

  Run(0.25);
  ASSERT_NE(fade->tween(), nullptr);
  EXPECT_EQ(move->tween(), nullptr);  // waits for the fade
  EXPECT_NEAR(ColorOf(a).a, 0.5, 1e-4);
  Run(0.5);
  EXPECT_EQ(ColorOf(a), kRed);
  // The time is 0.75: the fade ended at 0.5 and the move has its tween, while the scale gets none
  // before the move ends at 1.5.
  ASSERT_NE(move->tween(), nullptr);
  EXPECT_EQ(grow->tween(), nullptr);
  Run(0.5);
  EXPECT_NEAR(b.anchoredPosition().y, 225, 1e-3);  // three quarters of a second since the fade ended
  Run(0.25);
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, 300);
  ASSERT_NE(grow->tween(), nullptr);
  EXPECT_TRUE(endTimes.empty());
  // Runs on to 2.5, half a second past the last end, so a second report would show up in endTimes.
  Run(1);
  EXPECT_EQ(c.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(endTimes, (std::vector<double>{2.0}));  // the fade ended at 0.5, the move at 1.5, the scale at 2
  EXPECT_FALSE(serial->playing());
}

TEST_F(UIActTest, ParallelLeavesEndTheListOnceWithTheLongest) {
  auto parallel = std::make_unique<ActParallel>();
  parallel->AddChildAct(std::make_unique<UIActScale>(&a, 1.0f, 0.0f, 1.0f));
  parallel->AddChildAct(std::make_unique<UIActColor>(&b, kRed, kClear, 2.0f));
  CountEnds(*parallel);
  parallel->Play();
  Run(1);
  EXPECT_EQ(a.transform().localScale(), (Vector3{0, 0, 0}));
  // The scale is done after one second, but the list stays open for the two-second fade.
  EXPECT_TRUE(endTimes.empty());
  Run(2);
  EXPECT_EQ(ColorOf(b), kClear);
  EXPECT_EQ(endTimes, (std::vector<double>{2.0}));
}

TEST_F(UIActTest, TheLeafHandsItsEasingLoopAndValuesToItsTween) {
  UIActScale grow(&a, 0.5f, 1.5f, 2.0f);
  grow.SetEaseType(Ease::OutBack);
  grow.SetLoopStyle(LoopStyle::PingPong);
  CountEnds(grow);
  grow.Play();
  TweenScale* tween = grow.tween();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->easeType, Ease::OutBack);
  EXPECT_EQ(tween->loopStyle, LoopStyle::PingPong);
  EXPECT_FLOAT_EQ(tween->duration, 2.0f);
  // The leaf takes single numbers and spreads each over all three axes.
  EXPECT_EQ(tween->from, (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(tween->to, (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(tween->onFinished.listenerCount(), 1u);
  Run(10);
  EXPECT_TRUE(endTimes.empty());  // a ping-pong never ends
}

TEST_F(UIActTest, StopHaltsTheTweenWithoutAnEnd) {
  UIActPosition move(&a, {0, 0, 0}, {100, 0, 0}, 1.0f);
  CountEnds(move);
  move.Play();
  Run(0.5);
  move.Stop();
  Run(2);
  EXPECT_NEAR(a.anchoredPosition().x, 50, 1e-3);
  EXPECT_TRUE(endTimes.empty());
  // Stop leaves the tween component in place, unlike Release, so it can still be asked.
  EXPECT_FALSE(move.tween()->isPlaying());
}

TEST_F(UIActTest, ReleaseDestroysTheTweenAndDropsTheTarget) {
  const size_t before = a.gameObject().components().size();
  auto serial = std::make_unique<ActSerial>();
  auto* fade = static_cast<UIActColor*>(serial->AddChildAct(std::make_unique<UIActColor>(&a, kRed, kClear, 1.0f)));
  serial->Play();
  Run(0.5);
  ASSERT_EQ(CountOn<TweenColor>(a.gameObject()), 1);
  serial->Release();
  // A frame passes before the count, so that a removal put off until the frame is included.
  Run(0.25);
  EXPECT_EQ(a.gameObject().components().size(), before);  // nothing of the leaf is left on it
  // Release works through the list down to the leaf but keeps the leaf object itself, so the
  // pointer may still be read.
  EXPECT_EQ(fade->target(), nullptr);
  EXPECT_EQ(fade->tween(), nullptr);
  EXPECT_NEAR(ColorOf(a).a, 0.5, 1e-4);  // the colour stays where it was
}

TEST_F(UIActTest, ReplayingALeafReplacesItsTween) {
  UIActColor fade(&a, kRed, kClear, 1.0f);
  CountEnds(fade);
  fade.Play();
  Run(0.5);
  fade.Play();  // starts over with a new tween; the old one neither runs on nor ends the leaf
  Run(0.5);
  EXPECT_EQ(CountOn<TweenColor>(a.gameObject()), 1);
  EXPECT_NEAR(ColorOf(a).a, 0.5, 1e-4);
  Run(0.5);
  // The restart at 0.5 plus the full second gives 1.5. The first tween, had it kept running, would
  // have ended the leaf at 1.0.
  EXPECT_EQ(endTimes, (std::vector<double>{1.5}));
}

TEST_F(UIActTest, ALeafDroppedWithoutAReleaseTakesItsTweenAlong) {
  const size_t before = b.gameObject().components().size();
  {
    // Leaves scope in the middle of a loop. A tween left behind would go on moving the rectangle
    // during the next half second, away from 50.
    UIActPosition move(&b, {0, 0, 0}, {0, 100, 0}, 1.0f);
    move.SetLoopStyle(LoopStyle::Loop);
    move.Play();
    Run(0.5);
  }
  Run(0.5);
  EXPECT_EQ(b.gameObject().components().size(), before);
  EXPECT_NEAR(b.anchoredPosition().y, 50, 1e-3);
}

TEST_F(UIActTest, ATargetThatGoesAwayLeavesTheLeafSafe) {
  // Has to be in place before the second Play, whose warning is checked below.
  LogCapture log;
  auto serial = std::make_unique<ActSerial>();
  auto* fade = static_cast<UIActColor*>(serial->AddChildAct(std::make_unique<UIActColor>(&a, kRed, kClear, 1.0f)));
  serial->AddChildAct(std::make_unique<UIActScale>(&b, 1.0f, 2.0f, 0.5f));
  CountEnds(*serial);
  serial->Play();
  Run(0.5);
  engine.Destroy(a.gameObject());
  Run(0.25);
  // The leaf has let go of both pointers although nobody called Release on it.
  EXPECT_EQ(fade->target(), nullptr);
  EXPECT_EQ(fade->tween(), nullptr);
  serial->Stop();

  // Played again, the leaf without a target ends at once and the list goes on.
  serial->Play();
  EXPECT_FALSE(log.warnings.empty());
  // Half a second is just the length of the scale, so reaching 2 shows that the fade without a
  // target took no time.
  Run(0.5);
  EXPECT_EQ(b.transform().localScale(), (Vector3{2, 2, 2}));
  // The single end belongs to the second play; the first was stopped, which reports nothing.
  EXPECT_EQ(endTimes.size(), 1u);
  serial->Release();
}

}  // namespace
