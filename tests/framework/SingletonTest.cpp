/*
 * Checks that a singleton is looked up among the scene's active objects and created when there is
 * none, and that Util::CreateItem turns a template into a placed object and returns the wanted
 * component. Each test has its own Engine and loads a scene before using either.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/Singleton.h"
#include "framework/TypeName.h"
#include "framework/Util.h"

namespace {

struct SampleManager : Singleton<SampleManager> {
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

struct Marker : Component {};

TEST(Singleton, CreatesNamedObjectOnceWhenSceneLacksIt) {
  Engine engine;
  engine.LoadScene("Game");
  SampleManager& first = SampleManager::Instance();
  // The anonymous namespace is spelt as the compiler spells it ("{anonymous}" for GCC).
  EXPECT_EQ(first.gameObject().name(), "Singleton of " + FullTypeName<SampleManager>());
  EXPECT_TRUE(first.gameObject().name().ends_with(".SampleManager"));
  EXPECT_EQ(&SampleManager::Instance(), &first);
  EXPECT_EQ(first.awakeCount, 1);
  // The singleton's own object is the only one, so the repeated lookup created nothing.
  EXPECT_EQ(engine.ActiveScene().allObjects().size(), 1u);
}

TEST(Singleton, FindsTheFirstActiveInstanceOfTheScene) {
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  GameObject& inactive = scene.CreateObject("inactive");
  inactive.AddComponent<SampleManager>();
  // This instance was added first, so getting the other one shows that inactive objects are passed
  // over.
  inactive.SetActive(false);
  SampleManager& placed = scene.CreateObject("placed").AddComponent<SampleManager>();
  EXPECT_EQ(&SampleManager::Instance(), &placed);
}

TEST(ItemFactory, PlacesCopyAtParentOriginUnscaledAndActive) {
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({3, 4});
  // Sets a position and scale that must not survive: if the offset were kept, the copy would stand
  // at (12, 13) instead of the parent's (3, 4).
  Template tpl{"item", [](GameObject& o) {
                 o.transform().SetLocalPosition({9, 9});
                 o.transform().SetLocalScale({5, 5, 5});
                 o.AddComponent<Marker>();
               }, false};
  Marker* item = Util::CreateItem<Marker>(tpl, &parent.transform());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->transform().position(), (Vector3{3, 4, 0}));
  EXPECT_EQ(item->transform().lossyScale(), Vector3::One());
  EXPECT_TRUE(item->gameObject().activeInHierarchy());
  // The template adds no SampleManager, and a missing component is answered with null instead of
  // being added.
  EXPECT_EQ(Util::CreateItem<SampleManager>(tpl, nullptr), nullptr);
}

}  // namespace
