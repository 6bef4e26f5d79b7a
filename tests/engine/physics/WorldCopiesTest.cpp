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

}  // namespace
