#include "PhysicsFixture.h"
#include "support/CaseName.h"

namespace {

using TriggerContactTest = PhysicsFixture;

class BeamThroughPropTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {};

// Slow beams spend several steps inside the prop; at 60 units/s the beam crosses it within one.
TEST_P(BeamThroughPropTest, EntersOnceAndExitsOnce) {
  Box("prop", "Prop", {0, 0}, {0.72f, 0.72f});
  Box("top", "Boundary2", {0, 3}, {6, 0.02f});
  Beam("beam", "Light1", {0, -2}, {0, GetParam()});
  Steps(static_cast<int>(6 / (GetParam() * 0.02f)) + 1);  // 6 units: past the top edge
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop", "beam+top", "beam-top"}));
  EXPECT_EQ(EventsOf("prop"), (Events{"prop+beam", "prop-beam"}));
  EXPECT_EQ(world.contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BeamThroughPropTest, ::testing::Values(1.0f, 5.0f, 30.0f, 60.0f),
                         test_names::Printed());

struct WallCase {
  const char* name;
  Vector2 velocity;
};

class ThinWallTest : public PhysicsFixture, public ::testing::WithParamInterface<WallCase> {};

// A beam moving 1.2 or 2.4 units a step still touches a 0.02-thick edge, whichever way it flies.
TEST_P(ThinWallTest, FastBeamTouchesTheEdge) {
  const Vector2 v = GetParam().velocity;
  const bool vertical = v.x == 0;
  const float dir = (vertical ? v.y : v.x) > 0 ? 1.0f : -1.0f;
  const Vector2 wallAt = vertical ? Vector2{0, 0.53f * dir} : Vector2{0.53f * dir, 0};
  Box("wall", "Boundary2", wallAt, vertical ? Vector2{6, 0.02f} : Vector2{0.02f, 6});
  Beam("beam", "Light2", {0, 0}, v);
  Steps(1);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+wall", "beam-wall"}));
  EXPECT_EQ(EventsOf("wall"), (Events{"wall+beam", "wall-beam"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, ThinWallTest,
                         ::testing::Values(WallCase{"Up", {0, 60}}, WallCase{"Down", {0, -60}},
                                           WallCase{"Right", {60, 0}}, WallCase{"Left", {-60, 0}},
                                           WallCase{"UpTwiceTheTop", {0, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, LaunchedBeamIgnoresTheBottomEdgeAtAnySpeed) {
  Box("bottom", "Boundary1", {0, 0.5f}, {6, 0.02f});
  Beam("slow", "Light1", {-1, 0}, {0, 5});
  Beam("fast", "Light1", {1, 0}, {0, 60});
  Steps(20);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, BeamsAndPropsNeverMeetTheirOwnKind) {
  Beam("up", "Light2", {0, -1}, {0, 5});
  Beam("down", "Light2", {0, 1}, {0, -5});
  Box("propA", "Prop", {3, 0}, {1, 1});
  GameObject& propB = Box("propB", "Prop", {3, 2}, {1, 1});
  engine.Tweens().Move(propB.transform(), {3, 0, 0}, 0.1f);
  Steps(30);
  EXPECT_TRUE(log.empty());
}

// The table applies from the next step: the beam sitting on the bottom edge enters it only
// after it has become a "Light2" beam, and leaves the prop when it no longer meets props.
TEST_F(TriggerContactTest, LayerChangeAppliesFromTheNextStep) {
  Box("bottom", "Boundary1", {0, 0}, {6, 0.02f});
  Box("prop", "Prop", {2, 0}, {1, 1});
  GameObject& onEdge = Beam("onEdge", "Light1", {0, 0}, {0, 0});
  GameObject& inProp = Beam("inProp", "Light1", {2, 0}, {0, 0});
  Steps(2);
  EXPECT_EQ(log, (Events{"inProp+prop", "prop+inProp"}));
  log.clear();

  onEdge.layer = PhysicsLayers::LayerFromName("Light2");
  inProp.layer = PhysicsLayers::LayerFromName("Default");
  EXPECT_TRUE(log.empty());
  Steps(1);
  EXPECT_EQ(EventsOf("onEdge"), (Events{"onEdge+bottom"}));
  EXPECT_EQ(EventsOf("inProp"), (Events{"inProp-prop"}));
  EXPECT_EQ(EventsOf("prop"), (Events{"prop-inProp"}));
}

// What a beam does at its first contact: it turns into a "Light2" beam from its callback.
TEST_F(TriggerContactTest, LayerSetInACallbackLetsATurnedBeamReachTheBottomEdge) {
  struct BecomeLight2 : Component {
    void OnTriggerEnter2D(Collider2D&) override { gameObject().layer = PhysicsLayers::LayerFromName("Light2"); }
  };
  struct TurnDown : Component {
    void OnTriggerEnter2D(Collider2D& other) override {
      if (other.gameObject().name() == "prop") gameObject().GetComponent<Rigidbody2D>()->SetVelocity({0, -30});
    }
  };
  Box("bottom", "Boundary1", {0, 0}, {6, 0.02f});
  Box("prop", "Prop", {0, 2}, {0.72f, 0.72f});
  GameObject& beam = Beam("beam", "Light1", {0, 0}, {0, 30});
  beam.AddComponent<BecomeLight2>();
  beam.AddComponent<TurnDown>();
  Steps(30);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop", "beam+bottom", "beam-bottom"}));
}

// Events of one step reach the callbacks after the step, ordered by the creation of the
// collider that moved and then of the other. The edge destroys each beam it meets; that
// leaves the step alone, the destroyed beam gets no further events and causes no exits.
TEST_F(TriggerContactTest, EventsComeAfterTheStepInCreationOrderAndSurviveDestruction) {
  struct DestroyOnEnter : Component {
    void OnTriggerEnter2D(Collider2D& other) override { Engine::Get().Destroy(other.gameObject()); }
  };
  GameObject& edge = Box("edge", "Boundary2", {0, 1}, {6, 0.02f});
  edge.AddComponent<DestroyOnEnter>();
  Box("prop", "Prop", {2, 0.9f}, {0.5f, 0.5f});
  GameObject& first = Beam("first", "Light1", {2, 0.5f}, {0, 30});
  Beam("second", "Light1", {-2, 0.5f}, {0, 30});
  Beam("late", "Light1", {0, -1}, {0, 30});
  // Rejoining keeps the creation id but makes the world test "first" after the others.
  first.GetComponent<BoxCollider2D>()->SetEnabled(false);
  first.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log, (Events{"first+edge", "edge+first", "second+edge", "edge+second"}));
  EXPECT_EQ(scene.FindByPathSuffix("first"), nullptr);
  EXPECT_EQ(scene.FindByPathSuffix("second"), nullptr);
  log.clear();
  Steps(10);
  EXPECT_EQ(log, (Events{"late+edge", "edge+late"}));
  EXPECT_EQ(world.contactCount(), 0u);
}

TEST_F(TriggerContactTest, InactiveObjectsTakeNoPartAndDeactivationEndsContacts) {
  GameObject& holder = scene.CreateObject("holder");
  holder.SetActive(false);
  Box("prop", "Prop", {0, 0}, {1, 1}, &holder.transform());
  Beam("beam", "Light1", {0, -0.3f}, {0, 0});
  Steps(3);
  EXPECT_TRUE(log.empty());

  holder.SetActive(true);
  Steps(1);
  EXPECT_EQ(log, (Events{"beam+prop", "prop+beam"}));
  log.clear();

  holder.SetActive(false);
  EXPECT_TRUE(log.empty());  // exits wait for the next step
  Steps(1);
  EXPECT_EQ(log, (Events{"beam-prop"}));  // the inactive prop hears nothing
  Steps(3);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TriggerContactTest, DisabledColliderExitsAndDestroyedOneVanishes) {
  GameObject& a = Box("a", "Prop", {0, 0}, {1, 1});
  Box("b", "Prop", {3, 0}, {1, 1});
  Beam("inA", "Light1", {0, 0}, {0, 0});
  Beam("inB", "Light1", {3, 0}, {0, 0});
  Steps(1);
  log.clear();

  a.GetComponent<BoxCollider2D>()->SetEnabled(false);
  engine.Destroy(*scene.FindByPathSuffix("b"));
  Steps(1);
  EXPECT_EQ(log, (Events{"inA-a", "a-inA"}));  // the object is still active: its components hear it

  log.clear();
  a.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log, (Events{"inA+a", "a+inA"}));
}

TEST_F(TriggerContactTest, PropMovedByItsTransformEntersAndLeavesASlot) {
  Box("slot", "Slot", {0, 0}, {0.6f, 0.6f});
  GameObject& prop = Box("prop", "Prop", {-2, 0}, {0.72f, 0.72f});
  Steps(1);
  engine.Tweens().Move(prop.transform(), {0, 0, 0}, 0.2f);
  Steps(20);
  EXPECT_EQ(log, (Events{"prop+slot", "slot+prop"}));
  EXPECT_TRUE(prop.GetComponent<BoxCollider2D>()->IsTouching(*scene.FindByPathSuffix("slot")->GetComponent<BoxCollider2D>()));

  log.clear();
  prop.transform().SetLocalPosition({3, 0, 0});  // dragged away
  Steps(1);
  EXPECT_EQ(log, (Events{"prop-slot", "slot-prop"}));

  // Dragged across the slot between two steps: swept, so it still passes over it.
  log.clear();
  prop.transform().SetLocalPosition({-3, 0, 0});
  Steps(1);
  EXPECT_EQ(log, (Events{"prop+slot", "slot+prop", "prop-slot", "slot-prop"}));
}

// Both moved within one step: the slot crossed the prop, which itself hardly moved. The pair
// is tested once, on the two moves together.
TEST_F(TriggerContactTest, TwoPiecesMovedInTheSameStepMeetOnce) {
  GameObject& prop = Box("prop", "Prop", {0, 0}, {0.72f, 0.72f});
  GameObject& slot = Box("slot", "Slot", {-2, 0}, {0.6f, 0.6f});
  Steps(1);
  prop.transform().SetLocalPosition({0.1f, 0, 0});
  slot.transform().SetLocalPosition({2, 0, 0});
  Steps(1);
  EXPECT_EQ(log, (Events{"prop+slot", "slot+prop", "prop-slot", "slot-prop"}));
}

// A nudged prop keeps the beam inside it and the slot that moved along with it.
TEST_F(TriggerContactTest, ContactsSurviveMovesThatKeepTheOverlap) {
  GameObject& board = scene.CreateObject("board");
  GameObject& prop = Box("prop", "Prop", {0, 0}, {0.72f, 0.72f}, &board.transform());
  Box("slot", "Slot", {0, 0}, {0.6f, 0.6f}, &board.transform());
  Beam("beam", "Light1", {0.1f, 0}, {0, 0});
  Steps(1);
  log.clear();
  board.transform().SetLocalPosition({0.05f, 0, 0});
  Steps(1);
  prop.transform().SetLocalPosition({-0.05f, 0.05f, 0});
  Steps(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.contactCount(), 2u);
}

TEST_F(TriggerContactTest, BeamsMeetAPropWhereItsTweenPutsIt) {
  GameObject& prop = Box("prop", "Prop", {-3, 0}, {0.72f, 0.72f});
  Beam("beam", "Light1", {0, -2}, {0, 5});
  Steps(1);
  engine.Tweens().Move(prop.transform(), {0, 0, 0}, 0.1f);
  Steps(100);
  EXPECT_EQ(EventsOf("beam"), (Events{"beam+prop", "beam-prop"}));
}

}  // namespace

// Only components whose class handles trigger events are visited; which ones do is kept as
// components come and go, and a handler inherited from a game base class counts.
TEST_F(TriggerContactTest, EventsReachEveryHandlerAsComponentsComeAndGo) {
  struct Quiet : Component {};
  struct Inherited : TriggerLog {
    using TriggerLog::TriggerLog;
  };
  GameObject& prop = scene.CreateObject("prop");
  prop.layer = PhysicsLayers::LayerFromName("Prop");
  prop.transform().SetLocalPosition({0, 1, 0});
  Component& quiet = prop.AddComponent<Quiet>();
  prop.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
  prop.AddComponent<Inherited>(log);
  Beam("beam", "Light1", {0, 0}, {0, 10});
  Steps(5);
  EXPECT_EQ(EventsOf("prop"), (Events{"prop+beam"}));
  // Removing the first component moves the handler to another place in the list.
  engine.Destroy(quiet);
  Steps(1);
  prop.AddComponent<TriggerLog>(log);
  Steps(10);
  EXPECT_EQ(EventsOf("prop"), (Events{"prop+beam", "prop-beam", "prop-beam"}));
}
