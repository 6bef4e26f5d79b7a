/*
 * Drives the engine clock with fixed frame steps and checks what hangs on it: delayed calls made
 * through a component or directly on the scheduler, tweens on a transform, and the easing curves.
 * Delays and durations are in game time, so each test picks steps that add up to just before, at
 * or past a due time and then looks at what ran. Nothing runs between frames, which lets a test
 * cancel or kill in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

class TimeAndTweenTest : public ::testing::Test {
 protected:
  // Each member below is built from the one above it, so the declaration order must stay.
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  GameObject& obj = scene.CreateObject("obj");
  Component& owner = obj.AddComponent<Component>();
};

TEST_F(TimeAndTweenTest, DelayedCallsRunInDueOrderThenSchedulingOrder) {
  std::vector<std::string> order;
  owner.Invoke("b", 0.2, [&] { order.push_back("b"); });
  owner.Invoke("a", 0.1, [&] { order.push_back("a"); });
  owner.Invoke("c", 0.2, [&] { order.push_back("c"); });
  engine.Frame(0.05);
  EXPECT_TRUE(order.empty());
  // The clock reaches 0.25, so all three are due in one frame: "a" goes first for its earlier
  // time, while "b" and "c" tie at 0.2 and keep the order they were scheduled in.
  engine.Frame(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimeAndTweenTest, CancelByNameAndByOwner) {
  int ran = 0;
  // The calls add 1, 10 and 100, so the sum tells which ones ran: 10 means only "other".
  owner.Invoke("tick", 0.1, [&] { ran += 1; });
  owner.Invoke("other", 0.1, [&] { ran += 10; });
  EXPECT_TRUE(owner.IsInvoking("tick"));
  owner.CancelInvoke("tick");
  EXPECT_FALSE(owner.IsInvoking("tick"));
  engine.Frame(0.2);
  EXPECT_EQ(ran, 10);
  owner.Invoke("x", 0.1, [&] { ran += 100; });
  owner.CancelInvoke();
  engine.Frame(0.2);
  EXPECT_EQ(ran, 10);
}

TEST_F(TimeAndTweenTest, TimerHandleReportsActiveAndCancels) {
  bool ran = false;
  TimerHandle h = engine.Timers().Schedule(nullptr, "", 1.0, [&] { ran = true; });
  EXPECT_TRUE(engine.Timers().IsActive(h));
  engine.Timers().Cancel(h);
  EXPECT_FALSE(engine.Timers().IsActive(h));
  engine.Frame(2);
  EXPECT_FALSE(ran);
}

// Calls live in reused slots: neither a stale handle nor the queue entry of a cancelled call
// may reach the call that took its slot, and one owner's cancels leave another's calls alone.
TEST_F(TimeAndTweenTest, ReusedSlotsKeepCallsApart) {
  Scheduler& timers = engine.Timers();
  Component& second = obj.AddComponent<Component>();
  std::vector<std::string> ran;
  const TimerHandle first = timers.Schedule(nullptr, "first", 1.0, [&] { ran.push_back("first"); });
  timers.Cancel(first);
  const TimerHandle early = timers.Schedule(nullptr, "early", 0.5, [&] { ran.push_back("early"); });
  timers.Cancel(first);  // stale: the slot now holds `early`
  EXPECT_TRUE(timers.IsActive(early));
  // Both components use the name "tick", so cancelling it on one shows that names are matched per
  // owner.
  owner.Invoke("tick", 0.7, [&] { ran.push_back("owner.tick"); });
  second.Invoke("tick", 0.7, [&] { ran.push_back("second.tick"); });
  second.Invoke("tock", 0.7, [&] { ran.push_back("second.tock"); });
  owner.CancelInvoke("tick");
  second.CancelInvoke("tock");
  EXPECT_TRUE(second.IsInvoking("tick"));
  // Due at 5.0, beyond the 1.2 seconds played below, so a "churn" in the log would mean a stale
  // entry had set off a reused slot.
  for (int i = 0; i < 200; ++i) timers.Cancel(timers.Schedule(&owner, "churn", 5.0, [&] { ran.push_back("churn"); }));
  for (int i = 0; i < 12; ++i) engine.Frame(0.1);
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "second.tick"}));
  EXPECT_FALSE(timers.IsActive(early));
  EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimeAndTweenTest, SelfReschedulingCallRunsOncePerFrameAtMost) {
  int ticks = 0;
  // Captures itself by reference to schedule itself again, so it has to outlive the frames below.
  // With a delay of 0 the new call is due at once; it must still wait for the next frame, or the
  // first frame would never end.
  std::function<void()> tick = [&] {
    ++ticks;
    owner.Invoke("tick", 0, tick);
  };
  owner.Invoke("tick", 0, tick);
  engine.Frame(0.1);
  engine.Frame(0.1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimeAndTweenTest, PauseStopsGameTimeAndDelayedCalls) {
  bool ran = false;
  owner.Invoke("later", 1.0, [&] { ran = true; });
  engine.Frame(0.5);
  engine.Pause(true);
  for (int i = 0; i < 10; ++i) engine.Frame(1.0);
  EXPECT_FALSE(ran);
  EXPECT_DOUBLE_EQ(engine.Time().time, 0.5);
  engine.Pause(false);
  // Brings game time from 0.5 to exactly 1.0: a call runs once its due time is reached, not only
  // when passed.
  engine.Frame(0.5);
  EXPECT_TRUE(ran);
}

TEST_F(TimeAndTweenTest, TweensReachExactEndValuesAndCallBack) {
  bool done = false;
  engine.Tweens().Move(obj.transform(), {3, 4, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
  engine.Tweens().Scale(obj.transform(), {2, 2, 2}, 0.3f);
  engine.Tweens().Rotate(obj.transform(), {0, 0, 90}, 0.1f);
  // Twenty steps make about 0.67 seconds, past the longest tween of 0.5. The checks below compare
  // exactly, so the last step has to land on the target itself, even with an ease that overshoots.
  for (int i = 0; i < 20; ++i) engine.Frame(1.0 / 30);
  EXPECT_TRUE(done);
  EXPECT_EQ(obj.transform().position(), (Vector3{3, 4, 0}));
  EXPECT_EQ(obj.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(obj.transform().localEulerAngles().z, 90);
}

TEST_F(TimeAndTweenTest, MoveYLeavesXAndKillStopsInPlace) {
  obj.transform().SetLocalPosition({1, 0});
  // Linear, so half the duration gives half the way: y is 5 after 0.5 seconds, and Kill must leave
  // it there.
  TweenHandle up = engine.Tweens().MoveY(obj.transform(), 10, 1.0f).SetEase(Ease::Linear);
  bool completed = false;
  up.OnComplete([&] { completed = true; });
  engine.Frame(0.5);
  up.Kill();
  engine.Frame(1.0);
  EXPECT_FALSE(up.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 1);
  EXPECT_FLOAT_EQ(obj.transform().position().y, 5);
}

TEST(Easing, ShapesMeetTheirEndsAndCharacter) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutElastic, Ease::InBack, Ease::OutBack}) {
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  // Equals 1 - (1 - 0.5)^2.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);    // pulls back first
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);   // overshoots before settling
  float peak = 0;
  // Samples the curve in steps of 0.01 and keeps the highest value, so the test doesn't depend on
  // where the peak lies.
  for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, Evaluate(Ease::OutElastic, t));
  EXPECT_GT(peak, 1.1f);                          // springs past the end
}

}  // namespace
