// The world keeps its own copies of each collider's box, each body's velocity and each body's
// turn and scale; changes made through the components or the transform must reach them.
#include "PhysicsFixture.h"

namespace {

using WorldCopiesTest = PhysicsFixture;

TEST_F(WorldCopiesTest, ResizedCollidersMeetWithTheirNewBox) {
  GameObject& prop = Box("prop", "Prop", {0, 0}, {0.2f, 0.2f});
  Box("far", "Prop", {3, 0}, {0.2f, 0.2f});
  GameObject& beam = Beam("beam", "Light1", {0.4f, -2}, {0, 10});
  GameObject& wide = Beam("wide", "Light1", {2, -2}, {0, 10});
  Steps(1);
  prop.GetComponent<BoxCollider2D>()->SetSize({1, 1});
  wide.GetComponent<BoxCollider2D>()->SetOffset({1, 0});
  Steps(20);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop"}));
  EXPECT_EQ(EventsOf("wide"), (Events{"wide+far", "wide-far"}));
  EXPECT_EQ(beam.GetComponent<BoxCollider2D>()->size(), (Vector2{0.1f, 0.1f}));
}

TEST_F(WorldCopiesTest, VelocitySetInFlightOrWhileDisabledIsTaken) {
  GameObject& beam = Beam("beam", "Light1", {0, 0}, {0, 5});
  auto& body = *beam.GetComponent<Rigidbody2D>();
  Steps(10);
  body.SetVelocity({5, 0});
  Steps(10);
  EXPECT_NEAR(beam.transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(beam.transform().position().y, 1, 1e-4f);
  body.SetEnabled(false);
  body.SetVelocity({0, -5});
  body.SetEnabled(true);
  Steps(10);
  EXPECT_NEAR(beam.transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(beam.transform().position().y, 0, 1e-4f);
  EXPECT_EQ(body.velocity(), (Vector2{0, -5}));
}

// A body with two colliders moves once a step, both colliders with it.
TEST_F(WorldCopiesTest, EveryColliderOfABodyFollowsIt) {
  Box("left", "Prop", {-1, 2}, {0.2f, 0.2f});
  Box("right", "Prop", {1, 2}, {0.2f, 0.2f});
  GameObject& beam = Beam("beam", "Light1", {0, 0}, {0, 0});
  auto& second = beam.AddComponent<BoxCollider2D>();
  second.SetSize({0.1f, 0.1f});
  second.SetOffset({1, 0});
  beam.GetComponent<BoxCollider2D>()->SetOffset({-1, 0});
  beam.GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
  Steps(20);
  EXPECT_NEAR(beam.transform().position().y, 2, 1e-4f);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+left", "beam+right"}));
}

struct TurnCase {
  const char* name;
  Vector3 angles, scale;
};

class TurnedBodyTest : public PhysicsFixture, public ::testing::WithParamInterface<TurnCase> {};

// A tall thin beam passes a prop beside its path; turned or flattened in flight, it meets the
// next one.
TEST_P(TurnedBodyTest, TurnAndScaleChangedInFlightTurnTheBox) {
  Box("prop", "Prop", {0.8f, 0}, {0.2f, 0.2f});
  Box("early", "Prop", {0.8f, -3}, {0.2f, 0.2f});
  GameObject& beam = Beam("beam", "Light1", {0, -5}, {0, 5});
  beam.GetComponent<BoxCollider2D>()->SetSize({0.1f, 2});
  Steps(25);
  beam.transform().SetLocalEulerAngles(GetParam().angles);
  beam.transform().SetLocalScale(GetParam().scale);
  Steps(40);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop"}));
}
INSTANTIATE_TEST_SUITE_P(Changes, TurnedBodyTest,
                         ::testing::Values(TurnCase{"QuarterTurn", {0, 0, 90}, {1, 1, 1}},
                                           TurnCase{"Flattened", {0, 0, 0}, {20, 0.05f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A still collider's world box is kept from step to step: every way its world placement can
// change must reach it. The prop starts at (1, 1) under board under root; each change puts it
// where a still beam waits.
struct PlacementCase {
  const char* name;
  Vector2 beamAt;
  void (*change)(GameObject& prop, GameObject& board, GameObject& root, GameObject& other);
};

class StillColliderTest : public PhysicsFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(StillColliderTest, ItsBoxFollowsEveryChangeAboveIt) {
  GameObject& root = scene.CreateObject("root");
  GameObject& board = scene.CreateObject("board", &root.transform());
  GameObject& other = scene.CreateObject("other");
  other.transform().SetLocalPosition({5, 5, 0});
  GameObject& prop = Box("prop", "Prop", {1, 1}, {0.2f, 0.2f}, &board.transform());
  Beam("beam", "Light1", GetParam().beamAt, {0, 0});
  Steps(2);
  ASSERT_TRUE(log.empty());
  GetParam().change(prop, board, root, other);
  Steps(2);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop"}));
}
INSTANTIATE_TEST_SUITE_P(
    Changes, StillColliderTest,
    ::testing::Values(
        PlacementCase{"OwnMove", {2, 2}, [](GameObject& p, GameObject&, GameObject&, GameObject&) {
                        p.transform().SetLocalPosition({2, 2, 0});
                      }},
        PlacementCase{"GrandparentMoved", {2, 2}, [](GameObject&, GameObject&, GameObject& r, GameObject&) {
                        r.transform().SetLocalPosition({1, 1, 0});
                      }},
        PlacementCase{"ParentScaled", {2, 2}, [](GameObject&, GameObject& b, GameObject&, GameObject&) {
                        b.transform().SetLocalScale({2, 2, 1});
                      }},
        PlacementCase{"ParentTurned", {-1, 1}, [](GameObject&, GameObject& b, GameObject&, GameObject&) {
                        b.transform().SetLocalEulerAngles({0, 0, 90});
                      }},
        PlacementCase{"NewParent", {6, 6}, [](GameObject& p, GameObject&, GameObject&, GameObject& o) {
                        p.transform().SetParent(&o.transform(), false);
                      }},
        PlacementCase{"AncestorFlies", {2, 2}, [](GameObject&, GameObject&, GameObject& r, GameObject&) {
                        r.AddComponent<Rigidbody2D>().SetVelocity({50, 50});  // (1, 1) a step
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
