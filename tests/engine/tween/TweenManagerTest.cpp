/*
 * Steps tweens by hand with Advance, or through a whole engine frame, and checks callback order,
 * handle lifetime, killing by target and the loss of tweens with their objects. Callbacks are
 * handed over through the handle that starting a tween returns, and they may start or kill tweens
 * themselves. Two tests need no engine: one covers the callable wrapper TweenCallback, the other
 * AddressIndex, which maps transform addresses to 32-bit numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/AddressIndex.h"

namespace {

class TweenManagerTest : public ::testing::Test {
 protected:
  // Must stay the first member: the references below are initialised in declaration order and all
  // come from this engine.
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  TweenManager& tweens = engine.Tweens();
  Transform& a = scene.CreateObject("a").transform();
  Transform& b = scene.CreateObject("b").transform();
};

// Advance order is creation order; completion callbacks run after the pass in the order their
// tweens ended, and tweens they start join behind the survivors.
TEST_F(TweenManagerTest, CallbacksRunInEndOrderAndStartedTweensJoinBehind) {
  std::vector<std::string> log;
  tweens.LocalMove(a, {1, 0, 0}, 0.3f).OnComplete([&] { log.push_back("a-long"); });
  tweens.LocalMove(b, {1, 0, 0}, 0.1f).OnComplete([&] {
    log.push_back("b-short");
    tweens.Scale(b, {2, 2, 2}, 0.1f).OnComplete([&] { log.push_back("b-chained"); });
    EXPECT_FLOAT_EQ(a.localScale().x, 3);  // the whole pass ran before the first callback
  });
  tweens.Scale(a, {3, 3, 3}, 0.1f).OnComplete([&] { log.push_back("a-short"); });
  // Both 0.1 s tweens end in this pass. The move of b was created before the scale of a, so its
  // callback comes first; a-long has 0.2 s left.
  tweens.Advance(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"b-short", "a-short"}));
  // The two are a-long and the scale started inside b's callback, which gets its first step in the
  // next pass.
  EXPECT_EQ(tweens.activeCount(), 2u);
  tweens.Advance(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"b-short", "a-short", "b-chained"}));
  tweens.Advance(0.2f);
  EXPECT_EQ(log.back(), "a-long");
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, StaleHandlesStayDeadWhenTheirSlotIsReused) {
  TweenHandle first = tweens.LocalMove(a, {1, 0, 0}, 1);
  first.Kill();
  bool secondDone = false;
  TweenHandle second = tweens.LocalMove(b, {5, 0, 0}, 0.5f).SetEase(Ease::Linear);
  second.OnComplete([&] { secondDone = true; });
  EXPECT_NE(first.id(), second.id());
  EXPECT_FALSE(first.IsActive());
  // None of these calls through the dead handle may touch the second tween: another ease would
  // spoil the linear halfway value (5 × 0.25 / 0.5 = 2.5), the callback would fail the test, and
  // Kill would stop the tween early.
  first.SetEase(Ease::OutElastic);
  first.OnComplete([] { ADD_FAILURE() << "a killed tween's handle reached a live tween"; });
  first.Kill();
  EXPECT_TRUE(second.IsActive());
  tweens.Advance(0.25f);
  EXPECT_FLOAT_EQ(b.localPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(a.localPosition().x, 0);
  tweens.Advance(0.25f);
  EXPECT_TRUE(secondDone);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenManagerTest, KillAllStopsEveryTweenOfOneTargetOnly) {
  int callbacks = 0;
  for (int i = 0; i < 3; ++i) tweens.LocalMove(a, {1, 0, 0}, 1).OnComplete([&] { ++callbacks; });
  TweenHandle other = tweens.Scale(b, {2, 2, 2}, 1);
  TweenHandle aScale = tweens.Scale(a, {2, 2, 2}, 1);
  tweens.KillAll(a);
  EXPECT_FALSE(aScale.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(tweens.activeCount(), 1u);
  tweens.KillAll(a);  // nothing left to kill
  tweens.Advance(1);
  // Killing is not completing: the three moves of a never report an end, although a full second
  // has passed.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(a.localPosition(), Vector3{});
  EXPECT_EQ(b.localScale(), (Vector3{2, 2, 2}));
  // The target takes new tweens afterwards.
  tweens.LocalMove(a, {4, 0, 0}, 0).OnComplete([&] { ++callbacks; });
  // A tween of zero duration completes in a pass of zero length, callback included.
  tweens.Advance(0);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenManagerTest, CallbacksThatKillTweensOfThisPassOrTheirOwnTarget) {
  std::vector<std::string> log;
  // Declared ahead of the callback that captures it by reference, but assigned only after a's move
  // exists. That creation order makes a's callback run first, while b's is still waiting.
  TweenHandle endsToo;
  tweens.LocalMove(a, {1, 0, 0}, 0.1f).OnComplete([&] {
    log.push_back("a");
    endsToo.Kill();  // ended in this same pass: too late to stop its callback
    tweens.KillAll(a);
  });
  endsToo = tweens.LocalMove(b, {1, 0, 0}, 0.1f);
  endsToo.OnComplete([&] { log.push_back("b"); });
  TweenHandle survivor = tweens.Scale(a, {2, 2, 2}, 1);
  tweens.Advance(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(survivor.IsActive());
  tweens.Advance(1);
  // The scale had one step of 0.1 s before a's callback killed it. Had it lived on, the extra
  // second would have brought it to 2.
  EXPECT_LT(a.localScale().x, 2);
}

TEST_F(TweenManagerTest, DestroyedObjectsLoseTheirTweensAmongMany) {
  std::vector<GameObject*> objects;
  std::vector<TweenHandle> handles;
  for (int i = 0; i < 200; ++i) {
    GameObject& object = scene.CreateObject("o" + std::to_string(i));
    objects.push_back(&object);
    handles.push_back(tweens.LocalMove(object.transform(), {1, 0, 0}, 1));
    if (i % 3 == 0) handles.push_back(tweens.Rotate(object.transform(), {0, 0, 90}, 1));
  }
  for (size_t i = 0; i < objects.size(); i += 2) engine.Destroy(*objects[i]);
  engine.Frame(0.5);
  size_t alive = 0;
  for (const TweenHandle& h : handles) alive += h.IsActive() ? 1 : 0;
  EXPECT_EQ(alive, tweens.activeCount());
  // The 100 odd-numbered objects keep their moves. Of the 67 multiples of 3 below 200, 34 are even
  // and were destroyed, which leaves 33 rotations.
  EXPECT_EQ(alive, 100u + 33u);
  // No ease was set, and the default is not linear: half time gives 0.75 of the way, as out-quad
  // does (1 - 0.5 × 0.5).
  for (size_t i = 1; i < objects.size(); i += 2) EXPECT_FLOAT_EQ(objects[i]->transform().localPosition().x, 0.75f);
}

TEST(TweenCallback, HoldsSmallAndLargeCallablesAndStaysEmptyForEmptyOnes) {
  int calls = 0;
  auto counter = std::make_shared<int>(0);
  std::array<double, 32> big{};
  big[31] = 2;
  std::vector<TweenCallback> list;
  list.emplace_back([&calls] { ++calls; });
  // Captures 32 doubles by value, 256 bytes on common platforms, against a single reference or
  // shared pointer in its neighbours.
  list.emplace_back([&calls, big] { calls += static_cast<int>(big[31]); });
  list.emplace_back([counter] { ++*counter; });
  list.emplace_back(std::function<void()>([&calls] { calls += 10; }));
  for (int i = 0; i < 40; ++i) list.emplace_back([&calls] { ++calls; });  // moves them around
  for (TweenCallback& callback : list) callback();
  // 1 from the first callable, 2 from the large one, 10 from the std::function and 40 from the
  // loop.
  EXPECT_EQ(calls, 53);
  EXPECT_EQ(*counter, 1);
  list.clear();
  EXPECT_EQ(counter.use_count(), 1);  // captures are released
  EXPECT_FALSE(TweenCallback(std::function<void()>()));
  EXPECT_FALSE(TweenCallback(nullptr));
  void (*none)() = nullptr;
  EXPECT_FALSE(TweenCallback(none));
}

// Many keys crowding into runs, erased in a scattered order: every survivor is still found.
TEST(AddressIndex, FindsEverySurvivorAfterScatteredErasures) {
  std::vector<unsigned char> arena(16 * 3000);
  // Keys are addresses 16 bytes apart, used purely as identities; the test never reads a Transform
  // through them.
  auto key = [&](size_t i) { return reinterpret_cast<const Transform*>(&arena[16 * i]); };
  AddressIndex index;
  for (size_t i = 0; i < 3000; ++i) index.At(key(i)) = static_cast<uint32_t>(i);
  // The step alternates between 1 and 2, so 0, 1, 3, 4, 6, 7 and so on are erased. The keys with i
  // % 3 == 2 survive, 1000 in all.
  for (size_t i = 0; i < 3000; i += 1 + i % 3) index.Erase(key(i));
  index.Erase(key(0));  // already gone
  size_t survivors = 0;
  for (size_t i = 0; i < 3000; ++i) {
    const uint32_t found = index.Find(key(i));
    bool erased = false;
    // Replays the erasing loop's steps up to i; j lands on i exactly when that key was erased.
    for (size_t j = 0; j <= i; j += 1 + j % 3) erased = erased || j == i;
    EXPECT_EQ(found, erased ? AddressIndex::kNone : static_cast<uint32_t>(i)) << i;
    survivors += erased ? 0 : 1;
  }
  EXPECT_EQ(index.size(), survivors);
  EXPECT_GT(survivors, 500u);
}

}  // namespace
