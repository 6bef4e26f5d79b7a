/*
 * Runs small scenes through Engine frames and checks which component hooks fire, in what order and
 * at which moment. Most tests attach a Recorder, whose hooks append "tag.Hook" to the shared
 * `events` log, then compare the whole log, so an extra or missing call fails as surely as a
 * misplaced one. Others check what destroying, instantiating, reparenting, pausing and unloading
 * leave behind in the scene, the timers and the tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"

namespace {

// Shared by all Recorders and outlives each test, so the fixture clears it in SetUp; leftovers
// from one test would break the exact comparisons of the next.
std::vector<std::string> events;

struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Awake() override { events.push_back(tag + ".Awake"); }
  void OnEnable() override { events.push_back(tag + ".OnEnable"); }
  void OnDisable() override { events.push_back(tag + ".OnDisable"); }
  void Start() override { events.push_back(tag + ".Start"); }
  void Update() override { events.push_back(tag + ".Update"); }
  void OnDestroy() override { events.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  // Must stay declared above `scene`: members initialize in declaration order, and the scene comes
  // from this engine.
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  GameObject& obj = scene.CreateObject("a");
  obj.AddComponent<Recorder>("a");
  engine.Frame(0.1);
  // The second frame shows that Start is not repeated: the first gives Start and Update, this one
  // only Update.
  engine.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivated) {
  GameObject& parent = scene.CreateObject("p");
  // Switched off before the child exists, so the Recorder is added under an already inactive
  // parent and even Awake has to wait.
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>("c");
  engine.Frame(0.1);
  EXPECT_TRUE(events.empty());
  parent.SetActive(true);
  engine.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
  events.clear();
  parent.SetActive(false);
  // No frame runs in between: OnDisable comes from within SetActive, and the parent's flag reaches
  // the child's component.
  EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithChildren) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>("c");
  // Calls Destroy in the middle of the frame and then walks to the victim's child, which works
  // only while removal is deferred to the frame's end.
  struct Killer : Component {
    GameObject* victim = nullptr;
    void Update() override {
      Engine::Get().Destroy(*victim);
      // Still reachable until the frame ends.
      events.push_back(victim->transform().GetChild(0)->gameObject().name());
    }
  };
  scene.CreateObject("k").AddComponent<Killer>().victim = &parent;
  engine.Frame(0.1);
  // Three objects were made and only "k" is left, as "p" took its child with it.
  EXPECT_EQ(scene.allObjects().size(), 1u);
  EXPECT_EQ(events.back(), "c.OnDestroy");
  // The bare "c" is the child's name logged by Killer after Destroy; Recorder entries have a hook
  // suffix and can't match it.
  EXPECT_NE(std::find(events.begin(), events.end(), "c"), events.end());
}

TEST_F(LifecycleTest, DestroyCancelsDelayedCallsAndTweens) {
  GameObject& obj = scene.CreateObject("a");
  auto& rec = obj.AddComponent<Recorder>("a");
  bool called = false;
  rec.Invoke("later", 0.5, [&] { called = true; });
  engine.Tweens().Move(obj.transform(), {5, 0}, 1.0f);
  engine.Destroy(obj);
  engine.Frame(0.1);
  EXPECT_EQ(engine.Timers().pendingCount(), 0u);
  EXPECT_EQ(engine.Tweens().activeCount(), 0u);
  // Goes well past the 0.5 delay, so a call that had survived the destroy would show up here.
  engine.Frame(1.0);
  EXPECT_FALSE(called);
}

TEST_F(LifecycleTest, InstantiateBuildsInactiveThenAwakesWithFieldsSet) {
  struct Configured : Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  // The value is set only after AddComponent has returned. Awake sees 7 instead of the default 0
  // because the copy stays inactive until this function is done.
  Template tpl{"item", [](GameObject& o) { o.AddComponent<Configured>().value = 7; }};
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({3, 4});
  GameObject& copy = scene.Instantiate(tpl, &parent.transform());
  EXPECT_EQ(copy.GetComponent<Configured>()->seenInAwake, 7);
  EXPECT_EQ(copy.Path(), "parent/item");
  EXPECT_EQ(scene.FindByPathSuffix("parent/item"), &copy);
  // "rent/item" is a textual suffix of "parent/item" but starts inside a name; a match has to
  // begin at a whole path segment.
  EXPECT_EQ(scene.FindByPathSuffix("rent/item"), nullptr);
}

TEST_F(LifecycleTest, TransformKeepsWorldPlacementWhenReparented) {
  GameObject& parent = scene.CreateObject("p");
  parent.transform().SetLocalPosition({10, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = scene.CreateObject("c");
  child.transform().SetLocalPosition({10, 4});
  child.transform().SetParent(&parent.transform());
  const Vector3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 4, 1e-4);
  // Worked from the parent at (10, 0), turned 90 degrees and scaled by 2: the child's world offset
  // is (0, 4), turning it back by 90 degrees gives (4, 0), and halving gives (2, 0).
  EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveComponentsAndPauseStopsTime) {
  struct AppEvents : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  auto& active = scene.CreateObject("on").AddComponent<AppEvents>();
  GameObject& off = scene.CreateObject("off");
  auto& inactive = off.AddComponent<AppEvents>();
  off.SetActive(false);
  engine.Pause(true);
  // A long step on purpose: while paused, even 5 seconds must leave the game time at 0.
  engine.Frame(5);
  EXPECT_EQ(engine.Time().time, 0);
  engine.Pause(false);
  engine.Focus(true);
  engine.Quit();
  EXPECT_EQ(active.seen, (std::vector<std::string>{"pause", "resume", "focus", "quit"}));
  EXPECT_TRUE(inactive.seen.empty());
  EXPECT_TRUE(engine.hasQuit());
}

}  // namespace

namespace {

// A destroyed component gets no further Update, yet its OnDisable and OnDestroy wait until the
// rest of the frame has run, hence "kept.Update" first. The object and its other component stay.
TEST_F(LifecycleTest, DestroyedComponentLeavesAtEndOfFrameWithItsHooks) {
  GameObject& obj = scene.CreateObject("a");
  auto& gone = obj.AddComponent<Recorder>("gone");
  obj.AddComponent<Recorder>("kept");
  engine.Frame(0.1);
  events.clear();
  engine.Destroy(gone);
  engine.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"kept.Update", "gone.OnDisable", "gone.OnDestroy"}));
  EXPECT_EQ(obj.components().size(), 1u);
  EXPECT_EQ(obj.GetComponent<Recorder>()->tag, "kept");
}

TEST_F(LifecycleTest, UnloadingASceneDropsItsPendingStarts) {
  Scene& other = engine.LoadScene("Other");
  other.CreateObject("late").AddComponent<Recorder>("late");
  // Unloaded before any frame, so the component is awake and enabled but still waiting for Start.
  // The frame after it must not reach that freed component.
  engine.UnloadScene(other);
  engine.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
}

TEST_F(LifecycleTest, SiblingIndexOrdersChildren) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& a = scene.CreateObject("a", &parent.transform());
  GameObject& b = scene.CreateObject("b", &parent.transform());
  GameObject& c = scene.CreateObject("c", &parent.transform());
  c.transform().SetAsFirstSibling();
  a.transform().SetAsLastSibling();
  // The order goes from a, b, c to c, a, b and then to c, b, a.
  EXPECT_EQ(parent.transform().children(),
            (std::vector<Transform*>{&c.transform(), &b.transform(), &a.transform()}));
  // An index past the end is clamped to the last place, 2 for three children.
  b.transform().SetSiblingIndex(99);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
}

}  // namespace
