// Destroyed objects leave holes in their scene's list and only they are visited at the end of
// the frame; these tests pin that scene order, sibling order and the tree stay as a full
// rebuild would leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

std::vector<std::string> Names(const Scene& scene) {
  std::vector<std::string> names;
  for (const auto& obj : scene.allObjects()) names.push_back(obj->name());
  return names;
}

std::vector<std::string> ChildNames(const Transform& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.children()) names.push_back(child->gameObject().name());
  return names;
}

class SceneSweepTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
};

// Rounds of scattered destroys, enough to squeeze the holes out more than once.
TEST_F(SceneSweepTest, ScatteredDestroysKeepSceneAndSiblingOrder) {
  GameObject& source = scene.CreateObject("source");
  std::vector<GameObject*> live;
  std::vector<std::string> expected{"source"};
  int made = 0;
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 40; ++i) {
      const std::string name = "beam" + std::to_string(made++);
      GameObject& beam = scene.CreateObject(name, &source.transform());
      scene.CreateObject(name + ".glow", &beam.transform());
      live.push_back(&beam);
    }
    std::vector<GameObject*> kept;
    for (size_t i = 0; i < live.size(); ++i) {
      if (i % 3 != static_cast<size_t>(round % 3)) engine.Destroy(*live[i]);
      else kept.push_back(live[i]);
    }
    live = kept;
    engine.Frame(0.1);
    std::vector<std::string> children;
    for (GameObject* beam : live) children.push_back(beam->name());
    ASSERT_EQ(ChildNames(source.transform()), children) << "round " << round;
    for (size_t i = 0; i < live.size(); ++i) {
      EXPECT_EQ(live[i]->transform().GetSiblingIndex(), static_cast<int>(i));
      ASSERT_EQ(ChildNames(live[i]->transform()), std::vector<std::string>{live[i]->name() + ".glow"});
    }
  }
  for (GameObject* beam : live) {
    expected.push_back(beam->name());
    expected.push_back(beam->name() + ".glow");
  }
  std::vector<std::string> names = Names(scene);
  std::vector<uint64_t> orders;
  for (const auto& obj : scene.allObjects()) orders.push_back(obj->sceneOrder());
  EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(scene.allObjects().size(), expected.size());
}

// A child that joins a parent after its Destroy outlives it, becomes a root and its active
// state follows.
TEST_F(SceneSweepTest, ChildJoiningADestroyedParentBecomesRoot) {
  GameObject& parent = scene.CreateObject("parent");
  scene.CreateObject("child", &parent.transform());
  parent.SetActive(false);
  engine.Destroy(parent);
  GameObject& late = scene.CreateObject("late");
  late.transform().SetParent(&parent.transform());
  EXPECT_FALSE(late.activeInHierarchy());
  engine.Frame(0.1);
  EXPECT_EQ(late.transform().parent(), nullptr);
  EXPECT_TRUE(late.activeInHierarchy());
  EXPECT_EQ(Names(scene), std::vector<std::string>{"late"});
  EXPECT_EQ(scene.FindByPathSuffix("late"), &late);
}

struct DestroysOnDestroy : Component {
  GameObject* victim = nullptr;
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override {
    log->push_back(gameObject().name());
    if (victim) Engine::Get().Destroy(*victim);
  }
};

// An object destroyed while a removed component's OnDestroy runs, after the frame's OnDestroy
// pass, gets its own OnDestroy in the next frame before it is freed.
TEST_F(SceneSweepTest, ObjectDestroyedFromComponentRemovalGetsOnDestroyNextFrame) {
  std::vector<std::string> log;
  GameObject& holder = scene.CreateObject("holder");
  GameObject& victim = scene.CreateObject("victim");
  auto& remover = holder.AddComponent<DestroysOnDestroy>();
  remover.victim = &victim;
  remover.log = &log;
  victim.AddComponent<DestroysOnDestroy>().log = &log;
  engine.Frame(0.1);
  engine.Destroy(remover);
  engine.Frame(0.1);
  EXPECT_EQ(log, std::vector<std::string>{"holder"});
  EXPECT_EQ(scene.allObjects().size(), 2u);
  engine.Frame(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"holder", "victim"}));
  EXPECT_EQ(Names(scene), std::vector<std::string>{"holder"});
}

// Moved to the persistent scene after Destroy, the object is still freed there.
TEST_F(SceneSweepTest, DestroyedObjectMovedToPersistentSceneIsFreedThere) {
  GameObject& kept = scene.CreateObject("kept");
  GameObject& moved = scene.CreateObject("moved");
  scene.CreateObject("child", &moved.transform());
  engine.Destroy(moved);
  engine.DontDestroyOnLoad(moved);
  engine.Frame(0.1);
  EXPECT_TRUE(engine.PersistentScene().allObjects().empty());
  EXPECT_EQ(Names(scene), std::vector<std::string>{"kept"});
  EXPECT_EQ(scene.FindByPathSuffix("kept"), &kept);
}

// The flags, the layer and the transform's placement and parent link share one cache line.
TEST(GameObjectLayoutTest, HotFieldsShareTheFirstCacheLine) {
  Engine engine;
  GameObject& obj = engine.LoadScene("Test").CreateObject("obj");
  const auto* base = reinterpret_cast<const char*>(&obj);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(base) % 64, 0u);
  const auto within = [&](const void* field, size_t size) {
    const auto offset = static_cast<const char*>(field) - base;
    return offset >= 0 && static_cast<size_t>(offset) + size <= 64;
  };
  const Transform& t = obj.transform();
  EXPECT_TRUE(within(&obj.layer, sizeof obj.layer));
  EXPECT_TRUE(within(&t.localPosition(), sizeof t.localPosition()));
  EXPECT_TRUE(within(&t.localEulerAngles(), sizeof t.localEulerAngles()));
  EXPECT_TRUE(within(&t.localScale(), sizeof t.localScale()));
}

}  // namespace
