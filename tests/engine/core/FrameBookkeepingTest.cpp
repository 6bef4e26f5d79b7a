// The frame keeps its lists between frames (components with Update or LateUpdate, objects
// waiting for OnDestroy) and caches each object's active state; these tests pin that the
// cached forms give what a full walk over the scenes would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

std::vector<std::string> calls;

struct Updater : Component {
  std::string tag;
  explicit Updater(std::string t) : tag(std::move(t)) {}
  void Update() override { calls.push_back(tag + ".Update"); }
};

struct Starter : Component {
  std::string tag;
  explicit Starter(std::string t) : tag(std::move(t)) {}
  void Start() override { calls.push_back(tag + ".Start"); }
};

struct LateOnly : Component {
  void LateUpdate() override { calls.push_back("late"); }
};

// Update comes from an intermediate class, not from the class added.
struct Derived : Updater {
  Derived() : Updater("derived") {}
};

struct OnDestroyLog : Component {
  std::string tag;
  GameObject* alsoDestroy = nullptr;
  explicit OnDestroyLog(std::string t) : tag(std::move(t)) {}
  void OnDestroy() override {
    calls.push_back(tag);
    if (alsoDestroy) Engine::Get().Destroy(*alsoDestroy);
  }
};

class FrameBookkeepingTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
};

TEST_F(FrameBookkeepingTest, CachedActiveStateFollowsFlagsAndParents) {
  GameObject& root = scene.CreateObject("root");
  GameObject& mid = scene.CreateObject("mid", &root.transform());
  GameObject& leaf = scene.CreateObject("leaf", &mid.transform());
  GameObject& other = scene.CreateObject("other");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool root, mid, leaf;
  };
  const std::vector<Step> steps{
      {"root off", [&] { root.SetActive(false); }, false, false, false},
      {"leaf off under an inactive root", [&] { leaf.SetActive(false); }, false, false, false},
      {"root on, leaf stays off", [&] { root.SetActive(true); }, true, true, false},
      {"leaf on", [&] { leaf.SetActive(true); }, true, true, true},
      {"mid moved under an inactive parent", [&] {
         other.SetActive(false);
         mid.transform().SetParent(&other.transform());
       }, true, false, false},
      {"that parent turned on", [&] { other.SetActive(true); }, true, true, true},
      {"mid back to the top", [&] {
         other.SetActive(false);
         mid.transform().SetParent(nullptr);
       }, true, true, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(root.activeInHierarchy(), step.root) << step.what;
    EXPECT_EQ(mid.activeInHierarchy(), step.mid) << step.what;
    EXPECT_EQ(leaf.activeInHierarchy(), step.leaf) << step.what;
  }
}

TEST_F(FrameBookkeepingTest, UpdatesRunInSceneObjectAndAttachOrder) {
  GameObject& first = scene.CreateObject("first");
  GameObject& second = scene.CreateObject("second");
  second.AddComponent<Updater>("second");
  first.AddComponent<Updater>("first.a");
  first.AddComponent<LateOnly>();
  first.AddComponent<Updater>("first.b");
  GameObject& kept = scene.CreateObject("kept");
  kept.AddComponent<Derived>();
  engine.Frame(0.1);  // starts
  engine.Frame(0.1);
  const std::vector<std::string> frame{"first.a.Update", "first.b.Update", "second.Update", "derived.Update",
                                       "late"};
  std::vector<std::string> twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(calls, twice);
  // Moved to the persistent scene, it comes first; a component being removed no longer runs.
  calls.clear();
  engine.DontDestroyOnLoad(kept);
  engine.Destroy(*first.components()[0]);
  engine.Frame(0.1);
  engine.Frame(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"derived.Update", "first.b.Update", "second.Update", "late",
                                             "derived.Update", "first.b.Update", "second.Update", "late"}));
}

TEST_F(FrameBookkeepingTest, InactiveAndDestroyedObjectsGetNoUpdate) {
  GameObject& parent = scene.CreateObject("parent");
  scene.CreateObject("child", &parent.transform()).AddComponent<Updater>("child");
  GameObject& doomed = scene.CreateObject("doomed");
  doomed.AddComponent<Updater>("doomed");
  engine.Frame(0.1);
  calls.clear();
  parent.SetActive(false);
  engine.Destroy(doomed);
  engine.Frame(0.1);
  parent.SetActive(true);
  engine.Frame(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"child.Update"}));
}

// OnDestroy runs in the scenes' object order, whatever the order of the Destroy calls. An
// object destroyed from OnDestroy waits for the next pass when it comes earlier in that order.
TEST_F(FrameBookkeepingTest, OnDestroyRunsInObjectOrderPassByPass) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& c = scene.CreateObject("c");
  GameObject& d = scene.CreateObject("d");
  a.AddComponent<OnDestroyLog>("a");
  b.AddComponent<OnDestroyLog>("b");
  c.AddComponent<OnDestroyLog>("c").alsoDestroy = &a;
  d.AddComponent<OnDestroyLog>("d");
  b.GetComponent<OnDestroyLog>()->alsoDestroy = &d;
  engine.Frame(0.1);
  engine.Destroy(c);
  engine.Destroy(b);
  engine.Frame(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "d", "a"}));
  EXPECT_TRUE(scene.allObjects().empty());
}

// The start queue keeps a component that was disabled before its first frame, in its place:
// enabled again, it starts ahead of those enabled after it. Frames with nothing newly enabled
// leave the queue alone. A class with neither Start nor a frame hook counts as started at once.
TEST_F(FrameBookkeepingTest, StartsKeepTheQueueOrderAcrossDisabledFrames) {
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Starter>("a");
  a.SetActive(false);
  scene.CreateObject("b").AddComponent<Starter>("b");
  engine.Frame(0.1);
  engine.Frame(0.1);
  GameObject& c = scene.CreateObject("c");
  c.AddComponent<Starter>("c");
  a.SetActive(true);
  const Component& updater = c.AddComponent<Updater>("c");
  const Component& plain = c.AddComponent<OnDestroyLog>("plain");
  EXPECT_FALSE(updater.started());
  EXPECT_TRUE(plain.started());
  engine.Frame(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "a.Start", "c.Start", "c.Update"}));
  EXPECT_TRUE(updater.started());
}

}  // namespace
