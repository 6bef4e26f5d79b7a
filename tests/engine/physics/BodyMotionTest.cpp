/*
 * Checks how bodies and colliders turn transforms, velocities and cell sizes into world positions
 * and contacts. Each test builds boxes and beams with the shared fixture, runs a number of steps,
 * then compares positions or the trigger log. Distances follow from a step of 0.02 s: at 5 units/s
 * a beam advances 0.1 a step.
 */
#include "PhysicsFixture.h"

namespace {

using BodyMotionTest = PhysicsFixture;

void ExpectNear(Vector3 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(BodyMotionTest, VelocityIsInWorldUnitsWhateverTheParent) {
  GameObject& source = scene.CreateObject("source");
  source.transform().SetLocalPosition({1, 1, 0});
  source.transform().SetLocalEulerAngles({0, 0, 90});
  source.transform().SetLocalScale({2, 0.5f, 1});
  // Starts at the parent's (1, 1) and covers 5 * 0.2 s = 1 unit straight up; a velocity turned by
  // the parent would carry it sideways.
  GameObject& beam = Beam("beam", "Light1", {0, 0}, {0, 5}, &source.transform());
  Beam("free", "Light1", {0, 0}, {-3, 4});
  Steps(10);
  ExpectNear(beam.transform().position(), {1, 2});
  ExpectNear(scene.FindByPathSuffix("free")->transform().position(), {-0.6f, 0.8f});
}

TEST_F(BodyMotionTest, TransformJumpIsSweptButTeleportIsNot) {
  Box("wall", "Boundary2", {0, 1}, {6, 0.02f});
  GameObject& moved = Beam("moved", "Light1", {-1, 0}, {0, 0});
  GameObject& teleported = Beam("teleported", "Light1", {1, 0}, {0, 0});
  Steps(1);
  // The path from y 0 to 2 crosses the wall at y 1, so enter and exit both come in one step
  // although neither end touches it.
  moved.transform().SetLocalPosition({-1, 2, 0});
  teleported.GetComponent<Rigidbody2D>()->Teleport({1, 2});
  Steps(1);
  EXPECT_EQ(log, (Events{"moved+wall", "wall+moved", "moved-wall", "wall-moved"}));
  ExpectNear(teleported.transform().position(), {1, 2});
}

TEST_F(BodyMotionTest, QuarterTurnSwapsTheBoxAndScaleGrowsIt) {
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalScale({2, 3, 1});
  GameObject& wall = Box("wall", "Boundary2", {1, 0}, {2, 0.2f}, &parent.transform());
  wall.transform().SetLocalEulerAngles({0, 0, 90});
  const Aabb box = wall.GetComponent<BoxCollider2D>()->WorldBox();
  // The turned box is 0.2 by 2; the parent's scale makes it 0.4 by 6 around x 2.
  EXPECT_NEAR(box.min.x, 2 - 0.2f, 1e-5f);
  EXPECT_NEAR(box.max.x, 2 + 0.2f, 1e-5f);
  EXPECT_NEAR(box.min.y, -3, 1e-5f);
  EXPECT_NEAR(box.max.y, 3, 1e-5f);

  // A beam flying right at height 2.5 passes the turned wall, which reaches up to 3.
  Beam("beam", "Light2", {0, 2.5f}, {30, 0});
  // Five steps of 0.6 take the beam to x 3, past the wall's 2.2. Unturned, the wall would reach
  // only to y 0.3 and be missed.
  Steps(5);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+wall", "beam-wall"}));
}

TEST_F(BodyMotionTest, CollidersFarFromTheBoardAreStillMet) {
  Box("near", "Prop", {0, 0}, {1, 1});
  Box("far", "Prop", {5000, -3000}, {1, 1});
  Beam("beam", "Light1", {5000, -3002}, {0, 30});
  Steps(10);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+far", "beam-far"}));
}

TEST_F(BodyMotionTest, CellSizeChangesNoContact) {
  Box("prop", "Prop", {0.5f, 0.5f}, {0.72f, 0.72f});
  Beam("beam", "Light1", {0.5f, -1}, {0, 5});
  Steps(10);
  world.SetCellSize(0.25f);
  // The beam goes from y 0 to 1 here, so the whole crossing of the prop happens with the new
  // cells.
  Steps(10);
  world.SetCellSize(0);  // refused, logged
  Steps(20);
  EXPECT_EQ(world.cellSize(), 0.25f);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop"}));
}

// Without its body a collider stays where it is, in the grid, and keeps its contacts.
TEST_F(BodyMotionTest, DisablingTheBodyStopsItButKeepsItsContacts) {
  Box("prop", "Prop", {0, 0}, {1, 1});
  GameObject& beam = Beam("beam", "Light1", {0, -0.8f}, {0, 5});
  // Four steps bring the beam to y -0.4, inside the prop's lower edge at -0.5.
  Steps(4);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop"}));
  beam.GetComponent<Rigidbody2D>()->SetEnabled(false);
  const Vector3 at = beam.transform().position();
  Steps(10);
  EXPECT_EQ(beam.transform().position(), at);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop"}));
  beam.GetComponent<Rigidbody2D>()->SetEnabled(true);
  // The velocity outlasted the pause: 2 more units take the beam to y 1.6 and out of the prop.
  Steps(20);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop"}));
}

}  // namespace
