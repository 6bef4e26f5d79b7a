/*
 * Plays tween components on interface rectangles in frames of 0.1 s and checks their values,
 * finish events, looping and reversal. A tween gets its settings right after AddComponent and then
 * runs with the frames, without a call to start it; only a restart or a reversal is asked for
 * explicitly.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace {

class UITweenTest : public UiTest {
 protected:
  // The base fixture is constructed before this member, so its canvas is ready for MakeRect.
  RectTransform& rect = MakeRect("tip", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(0.1);
  }
};

TEST_F(UITweenTest, OnceRunsFromToAndFinishesOnce) {
  auto& tween = rect.gameObject().AddComponent<TweenPosition>();
  tween.from = {0, 0, 0};
  tween.to = {0, 200, 0};
  tween.duration = 1;
  int finished = 0;
  tween.onFinished.AddListener([&] { ++finished; });
  Run(5);
  EXPECT_NEAR(rect.anchoredPosition().y, 100, 1e-3);
  // Goes half a second past the end, which would expose a finish event that repeats.
  Run(10);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 200);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.isPlaying());

  // The fly tip's restart: reset, new duration, play forwards.
  tween.ResetToBeginning();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0);
  tween.duration = 2;
  tween.PlayForward();
  // Ten frames are now only half of the new two-second duration, hence 100 again.
  Run(10);
  EXPECT_NEAR(rect.anchoredPosition().y, 100, 1e-3);
  Run(20);
  EXPECT_EQ(finished, 2);
}

TEST_F(UITweenTest, LoopAndPingPongNeverFinish) {
  auto& loop = rect.gameObject().AddComponent<TweenScale>();
  loop.from = {1, 1, 1};
  loop.to = {2, 2, 1};
  loop.duration = 1;
  loop.loopStyle = LoopStyle::Loop;
  GameObject& other = MakeRect("other", canvasObject, {}, {}, {}, {}).gameObject();
  auto& ping = other.AddComponent<TweenPosition>();
  ping.to = {100, 0, 0};
  ping.duration = 1;
  ping.loopStyle = LoopStyle::PingPong;
  int finished = 0;
  loop.onFinished.AddListener([&] { ++finished; });
  ping.onFinished.AddListener([&] { ++finished; });
  Run(13);
  // At 1.3 s the loop has wrapped and is 0.3 into its second round, giving 1 + 0.3. The ping-pong
  // is on its way back at 2 - 1.3 = 0.7; at 2.3 s it runs forwards again, at 0.3.
  EXPECT_NEAR(loop.transform().localScale().x, 1.3, 1e-3);
  EXPECT_NEAR(RectTransform::Of(other).anchoredPosition().x, 70, 1e-3);
  Run(10);
  EXPECT_NEAR(RectTransform::Of(other).anchoredPosition().x, 30, 1e-3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(loop.isPlaying() && ping.isPlaying());
}

TEST_F(UITweenTest, ColourEasesAndReverseRunsBack) {
  Image& image = rect.gameObject().AddComponent<Image>();
  auto& fade = rect.gameObject().AddComponent<TweenColor>();
  fade.from = {1, 1, 1, 1};
  fade.to = {1, 1, 1, 0};
  fade.duration = 1;
  fade.easeType = Ease::OutQuad;
  Run(5);
  EXPECT_NEAR(image.color.a, 0.25, 1e-3);  // out-quad is three quarters of the way at half time
  fade.PlayReverse();
  Run(5);
  // Half a second backwards from half time arrives at the start value, which ends the play as
  // well.
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_FALSE(fade.isPlaying());
}

}  // namespace
