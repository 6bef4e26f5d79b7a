/*
 * Checks the pooling of scene objects on three levels. A NodePool keeps idle objects under its
 * root, a NodePoolCtrl hands out pools by name, and PoolManager builds its groups of pools under
 * an object of the scene. Objects enter a pool through Recycle and leave it through Get.
 * Destruction shows at once as a request flag, while the objects themselves leave the scene with a
 * later frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/pools/PoolManager.h"

namespace {

// Gives the typed Get a component to find on the objects that the template builds.
struct Marker : Component {};

class NodePoolTest : public ::testing::Test {
 protected:
  // The members build on one another from top to bottom (engine, scene, holder, pool), so their
  // order matters.
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  GameObject& holder = scene.CreateObject("holder");
  NodePool pool{"Coins", nullptr, &holder.transform()};
  Template coin{"Coin", [](GameObject& o) { o.AddComponent<Marker>(); }};

  GameObject& Make(const std::string& name) { return scene.CreateObject(name); }
};

TEST_F(NodePoolTest, RecycledObjectsWaitInactiveUnderTheRootAndComeBackOldestFirst) {
  GameObject& a = Make("a");
  GameObject& b = Make("b");
  a.transform().SetLocalPosition({2, 3});
  pool.Recycle(&a);
  pool.Recycle(&b);
  pool.Recycle(&a);  // already idle
  pool.Recycle(nullptr);
  // Four calls leave two idle objects. Had `a` been queued twice, two later callers would have
  // been given the same object.
  EXPECT_EQ(pool.idleCount(), 2);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().parent(), &pool.Root());
  EXPECT_EQ(a.transform().localPosition(), (Vector3{2, 3, 0}));
  EXPECT_EQ(pool.Root().gameObject().Path(), "holder/Coins");

  EXPECT_EQ(pool.Get(), &a);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(pool.Get(), &b);
  EXPECT_EQ(pool.Get(), nullptr);
}

// An object is still accepted when the idle count equals the size, so a size of 10 keeps eleven:
// o0 to o10 stay and o11 is destroyed.
TEST_F(NodePoolTest, KeepsOneMoreThanItsSizeAndDestroysTheRest) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) objects.push_back(&Make("o" + std::to_string(i)));
  for (GameObject* o : objects) pool.Recycle(o);
  EXPECT_EQ(pool.Size(), 10);
  EXPECT_EQ(pool.idleCount(), 11);
  EXPECT_TRUE(objects[11]->destroyRequested());
  EXPECT_FALSE(objects[10]->destroyRequested());
}

TEST_F(NodePoolTest, GetWithTemplateReusesIdleObjectsElseBuildsNewOnes) {
  Marker* built = pool.Get<Marker>(coin);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->gameObject().activeInHierarchy());
  EXPECT_EQ(built->transform().parent(), &pool.Root());
  pool.Recycle(&built->gameObject());
  EXPECT_EQ(pool.Get<Marker>(coin), built);
  // The Get before this took the sole idle object, so this one has to build another.
  EXPECT_NE(pool.Get<Marker>(coin), built);
}

TEST_F(NodePoolTest, ReleaseDestroysIdleObjectsAndTheRoot) {
  GameObject& a = Make("a");
  pool.Recycle(&a);
  // Fetched before Release, because Root() creates a new root afterwards.
  GameObject& root = pool.Root().gameObject();
  pool.Release();
  EXPECT_TRUE(a.destroyRequested());
  EXPECT_TRUE(root.destroyRequested());
  EXPECT_EQ(pool.idleCount(), 0);
  engine.Frame(0.1);
  EXPECT_EQ(pool.Root().gameObject().name(), "Coins");  // a fresh root on next use
  // The frame removed `a` and the old root, which leaves the holder and the new root.
  EXPECT_EQ(scene.allObjects().size(), 2u);
}

TEST_F(NodePoolTest, ControllerOwnsNamedPoolsUnderItsRoot) {
  NodePoolCtrl group("Effect", &holder.transform());
  EXPECT_EQ(group.root().gameObject().Path(), "holder/Effect");
  NodePool* sparks = group.GetPool("Sparks");
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(group.GetPool("Sparks"), sparks);
  EXPECT_EQ(group.GetPool(""), nullptr);
  EXPECT_EQ(sparks->poolCtrl(), &group);
  EXPECT_EQ(sparks->Root().gameObject().Path(), "holder/Effect/Sparks");

  GameObject& spark = Make("spark");
  sparks->Recycle(&spark);
  // Releasing by reference empties the pool but keeps it registered, so the pointer stays valid.
  group.ReleasePool(*sparks);
  EXPECT_TRUE(spark.destroyRequested());
  EXPECT_EQ(group.GetPool("Sparks"), sparks);  // still registered

  group.ReleasePool("Sparks");
  group.ReleasePool("unknown");
  // Looked up again, so that the test does not depend on the old pointer after the release by
  // name.
  NodePool* again = group.GetPool("Sparks");
  EXPECT_EQ(again->idleCount(), 0);
  group.Destroy();
  EXPECT_TRUE(group.root().gameObject().destroyRequested());
}

TEST_F(NodePoolTest, PoolManagerNeedsItsSceneObject) {
  std::vector<std::string> errors;
  // The sink writes to the local `errors`, so the previous one has to be back in place before this
  // test ends.
  Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  PoolManager& manager = PoolManager::Instance();
  // Without the PoolManager object in the scene, Init logs one error and leaves the groups null.
  // It can be repeated: the next call finds the object and builds the groups, and the one after
  // that keeps them.
  manager.Init();
  Log::SetSink(std::move(previous));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(manager.ModelControler, nullptr);

  GameObject& poolObject = scene.CreateObject("PoolManager");
  manager.Init();
  ASSERT_NE(manager.UIControler, nullptr);
  NodePoolCtrl* model = manager.ModelControler.get();
  manager.Init();
  EXPECT_EQ(manager.ModelControler.get(), model);
  EXPECT_EQ(manager.root(), &poolObject.transform());
  std::vector<std::string> groups;
  for (Transform* child : poolObject.transform().children()) groups.push_back(child->gameObject().name());
  EXPECT_EQ(groups, (std::vector<std::string>{"Model", "Effect", "UI"}));

  manager.Release();
  EXPECT_EQ(manager.ModelControler, nullptr);
  // No frame has run since Release, so the group roots are still listed as children, marked for
  // destruction.
  for (Transform* child : poolObject.transform().children()) EXPECT_TRUE(child->gameObject().destroyRequested());
}

}  // namespace
