/*
 * Drives light beams across a whole headless board and checks how props turn, split, strengthen or
 * ignore them, and what the board's edge pays for them. The usual test places a prop, fires a
 * beam, runs frames until a condition holds, then compares velocity, value, gold and mission
 * counters; a few apply a prop's effect by hand, with no flight. BeamTest removes the light
 * sources first, so its beams are just those a test fires. The last group keeps the source, to
 * check launch timing and the reuse of paid-out beams. Gold starts at 10, so expected sums read as
 * 10 plus the pay.
 */
#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/Util.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GamePlay.h"
#include "game/board/GamePlayLight.h"
#include "game/board/LightBoard.h"
#include "game/board/LightFlyText.h"
#include "game/board/LightSource.h"
#include "game/board/Prop.h"
#include "game/board/PropHit.h"
#include "game/board/PropIconAnimator.h"
#include "game/board/PropSlot.h"
#include "game/core/BeamoraTool.h"
#include "game/core/BotsEffectValue.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace board_test {
namespace {

// Slots run from 0 to 24, five to a row from the top, so 12 = 2 * 5 + 2 is the third slot of the
// third row.
constexpr int kCentreSlot = 12;  // the board's middle crossing

class BeamTest : public BoardTest {
 protected:
  void SetUp() override {
    StartGame();
    QuietBoard();
    speed = player->finalMoveSpeed;
  }

  /// Runs until `done` holds, at most `seconds`; false if it never did.
  template <class Fn>
  bool PlayUntil(Fn done, double seconds = 3) {
    // The condition is tested before each frame, so one that already holds runs no frame; the
    // default 3 seconds allow 90 frames.
    for (int i = 0; i < seconds * 30; ++i) {
      if (done()) return true;
      engine.Frame(1.0 / 30);
    }
    // Catches a condition that came true in the very last frame.
    return done();
  }

  /// Where the first floating number of the pool came up (a beam's pay-out point).
  const Transform* FlyText(int index = 0) const {
    // Null while the pool has fewer numbers than asked for, so a test asserts on it before
    // following the pointer.
    return gamePlay->flyTextRoot->childCount() > index ? gamePlay->flyTextRoot->GetChild(index) : nullptr;
  }

  // At speed 10 a velocity of {10, 0} gives {1, 0}, which compares directly with the unit vectors
  // of the cases.
  Vector2 Dir(Vector2 v) const { return {v.x / speed, v.y / speed}; }

  // The tests scale their directions by this copy, so one that slows the beams down through
  // finalMoveSpeed must set it as well.
  float speed = 0;
};

struct TurnCase {
  const char* name;
  Vector2 from;  ///< start in cells from the centre crossing
  Vector2 dir;
  // Unit direction after the turn. The rising diagonal swaps the two components: {0, 1} becomes
  // {1, 0}, and {-1, 0} becomes {0, -1}.
  Vector2 out;
  Vector2 exit;  ///< where the beam leaves the board, in cells from the centre crossing
  // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
  // the struct's raw bytes.
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class BeamTurns : public BeamTest, public ::testing::WithParamInterface<TurnCase> {};

// The prop mirrors beams along its rising diagonal and doubles their value.
TEST_P(BeamTurns, MultiPropTurnsTheBeamAndDoublesItsValue) {
  const TurnCase& c = GetParam();
  player->showFlyText = true;
  Place(PropSlotType::Top, kCentreSlot, kMulti);
  const Vector3 centre = TopSlotPos(kCentreSlot);
  GamePlayLight& beam = Fire(centre + Vector3{c.from.x, c.from.y} * Cell(), c.dir * speed, 5);
  // Stops at the first frame that shows the new direction, while the beam still stands at the
  // prop's centre; the position checks below depend on that.
  ASSERT_TRUE(PlayUntil([&] { return Dir(beam.curSpeed) == c.out; }));
  // The body stands still while the beam is moved to the centre, so its velocity is checked apart
  // from curSpeed.
  EXPECT_EQ(beam.rb->velocity(), c.out * speed);
  EXPECT_NEAR(beam.transform().position().x, centre.x, 1e-3f);
  EXPECT_NEAR(beam.transform().position().y, centre.y, 1e-3f);
  EXPECT_DOUBLE_EQ(beam.lightValue.AsDouble(), 10);
  EXPECT_EQ(MissionValue(MissionType::ReflectLightTimes), 1);

  ASSERT_TRUE(PlayUntil([&] { return Beams().empty(); }));
  // The beam was fired with 5 and doubled once, so the edge adds 10 to the starting 10.
  EXPECT_DOUBLE_EQ(Gold(), 10 + 10);
  const Vector3 exitPoint = centre + Vector3{c.exit.x, c.exit.y} * Cell();
  ASSERT_NE(FlyText(), nullptr);
  EXPECT_EQ(FlyText()->gameObject().GetComponent<LightFlyText>()->boardExit,
            gamePlay->FlyTextPlaceList().ExitAt(exitPoint));
  // The number need not come up exactly on the edge, so any place within one cell of the exit
  // passes.
  EXPECT_LT((FlyText()->position() - exitPoint).XY().Length(), Cell());
}

// Each start lies 1.5 cells before the centre against the flight direction, and each exit is 3
// cells along the new direction, where the board ends.
INSTANTIATE_TEST_SUITE_P(EveryDirection, BeamTurns,
                         ::testing::Values(TurnCase{"UpLeavesRight", {0, -1.5f}, {0, 1}, {1, 0}, {3, 0}},
                                           TurnCase{"RightLeavesUp", {-1.5f, 0}, {1, 0}, {0, 1}, {0, 3}},
                                           TurnCase{"LeftLeavesDown", {1.5f, 0}, {-1, 0}, {0, -1}, {0, -3}},
                                           TurnCase{"DownLeavesLeft", {0, 1.5f}, {0, -1}, {-1, 0}, {-3, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
  const char* name;
  Vector2 from;
  Vector2 dir;
  // The +1 beam takes the direction a mirror would give, with the components swapped, and the -1
  // beam the opposite one: flying left, {-1, 0} gives {0, -1} and {0, 1}.
  Vector2 plus, minus;  ///< directions of the side beams of +1 and -1
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class BeamSplits : public BeamTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(BeamSplits, ScatteGivesThreeBeamsThatIgnoreThePropAfterwards) {
  const SplitCase& c = GetParam();
  player->showFlyText = true;
  Prop& scatte = Place(PropSlotType::Top, kCentreSlot, kScatte);
  const Vector3 centre = TopSlotPos(kCentreSlot);
  Fire(centre + Vector3{c.from.x, c.from.y} * Cell(), c.dir * speed, 10);
  ASSERT_TRUE(PlayUntil([&] { return Beams().size() == 3; }));
  std::vector<Vector2> dirs;
  for (const GamePlayLight* beam : Beams()) {
    dirs.push_back(Dir(beam->curSpeed));
    EXPECT_DOUBLE_EQ(beam->lightValue.AsDouble(), 5);
    // The three beams start inside the prop; without this exclusion they would meet it again at
    // once and split once more.
    EXPECT_TRUE(beam->IsExcluded(scatte));
    EXPECT_NEAR(beam->transform().position().x, centre.x, 1e-3f);
    EXPECT_NEAR(beam->transform().position().y, centre.y, 1e-3f);
  }
  // The order counts too: the straight beam comes first, then the +1 side, then the -1 side.
  EXPECT_EQ(dirs, (std::vector<Vector2>{c.dir, c.plus, c.minus}));
  EXPECT_EQ(MissionValue(MissionType::ScatteLightTimes), 1);

  ASSERT_TRUE(PlayUntil([&] { return Beams().empty(); }));
  // Still 1 after all three beams have left, so none of them split a second time.
  EXPECT_EQ(MissionValue(MissionType::ScatteLightTimes), 1);
  // Each beam carries half of 10, so three pay-outs of 5 give 15, more than was fired.
  EXPECT_DOUBLE_EQ(Gold(), 10 + 15);
  EXPECT_EQ(gamePlay->flyTextRoot->childCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, BeamSplits,
                         ::testing::Values(SplitCase{"Up", {0, -1.5f}, {0, 1}, {1, 0}, {-1, 0}},
                                           SplitCase{"Right", {-1.5f, 0}, {1, 0}, {0, 1}, {0, -1}},
                                           SplitCase{"Left", {1.5f, 0}, {-1, 0}, {0, -1}, {0, 1}},
                                           SplitCase{"Down", {0, 1.5f}, {0, -1}, {-1, 0}, {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, SplitBeamsInheritTheParentsExclusions) {
  Prop& first = Place(PropSlotType::Top, 17, kScatte);
  Prop& second = Place(PropSlotType::Top, 12, kScatte);
  GamePlayLight& beam = Fire(TopSlotPos(17) + Vector3{0, -0.5f * Cell()}, {0, speed}, 8);
  // The first prop turns one beam into three and the second does the same to the straight one: 3 -
  // 1 + 3 = 5. The first pair of side beams is still on the board by then.
  ASSERT_TRUE(PlayUntil([&] { return Beams().size() == 5; }));
  EXPECT_TRUE(beam.IsExcluded(first));
  EXPECT_TRUE(beam.IsExcluded(second));
  int inheritedBoth = 0;
  for (const GamePlayLight* b : Beams()) {
    // Slot 17 lies one row below slot 12, so a beam at the height of slot 12 has come through both
    // props, while the first pair of side beams stays on the lower row.
    const bool passedSecond = std::abs(b->transform().position().y - TopSlotPos(12).y) < 1e-3f;
    if (passedSecond) inheritedBoth += b->IsExcluded(first) && b->IsExcluded(second);
    // Handing the list on must not repeat an entry, so each beam names the first prop exactly
    // once, even after two splits.
    EXPECT_EQ(std::count(b->excludePropList.begin(), b->excludePropList.end(), first.serial), 1);
  }
  EXPECT_EQ(inheritedBoth, 3);  // the straight beam and both beams split at the second prop
  // Halved at each prop: 8 to 4 to 2.
  EXPECT_DOUBLE_EQ(beam.lightValue.AsDouble(), 2);
}

struct PassCase {
  const char* name;
  bool excluded;
  PropState state;
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class BeamPasses : public BeamTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(BeamPasses, IgnoredPropLeavesTheBeamAsItWas) {
  const PassCase& c = GetParam();
  Prop& prop = Place(PropSlotType::Top, kCentreSlot, kMulti);
  prop.propState = c.state;
  // Flies 0.1 beside the centre line, so that any pull towards the prop's centre would show in x.
  GamePlayLight& beam = Fire(TopSlotPos(kCentreSlot) + Vector3{0.1f, -1.5f * Cell()}, {0, speed}, 4);
  if (c.excluded) beam.AddExcludeProp(prop.serial);
  // Waits until the beam is half a cell past the centre, so the prop has had its chance to act.
  ASSERT_TRUE(PlayUntil([&] { return beam.transform().position().y > TopSlotPos(kCentreSlot).y + 0.5f * Cell(); }));
  EXPECT_EQ(beam.curSpeed, (Vector2{0, speed}));
  EXPECT_NEAR(beam.transform().position().x, TopSlotPos(kCentreSlot).x + 0.1f, 1e-4f);
  EXPECT_DOUBLE_EQ(beam.lightValue.AsDouble(), 4);
  EXPECT_EQ(prop.iconAni->transform().localScale(), Vector3::One());
  EXPECT_EQ(MissionValue(MissionType::ReflectLightTimes), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamPasses,
                         ::testing::Values(PassCase{"Excluded", true, PropState::Normal},
                                           PassCase{"BeingDragged", false, PropState::OnDrag}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EffectCase {
  const char* name;
  int propId;
  int level;
  double before, after;
  bool turns;
  friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

class PropEffectOnBeam : public BeamTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PropEffectOnBeam, ValueTurnColourAndMission) {
  const EffectCase& c = GetParam();
  Prop& prop = Place(PropSlotType::Top, kCentreSlot, c.propId, c.level);
  GamePlayLight& beam = Fire(TopSlotPos(kCentreSlot), {0, speed}, c.before);
  beam.AddExcludeProp(prop.serial);  // the beam starts inside the prop; it is applied by hand
  beam.ExecutePropEffect(PropHit::Of(prop));
  EXPECT_DOUBLE_EQ(beam.lightValue.AsDouble(), c.after);
  // Every case flies straight up, so a turn can only lead to the right.
  const Vector2 expectedSpeed = c.turns ? Vector2{speed, 0} : Vector2{0, speed};
  EXPECT_EQ(beam.curSpeed, expectedSpeed);
  EXPECT_EQ(MissionValue(MissionType::ReflectLightTimes), c.turns ? 1 : 0);
  const Color colour = BeamoraTool::Instance().GetPropColor(prop.Type());
  EXPECT_EQ(beam.lightSpriteR->color, colour);
  EXPECT_EQ(beam.lightSpriteR2->color, colour);
  Play(0.1);
  EXPECT_FLOAT_EQ(beam.transform().localEulerAngles().z, c.turns ? 90 : 0);
}

// The Add prop gives 2 at level 1 and 4 at level 3. ReduceMultiFloor covers the low end: a beam of
// 3 still leaves with 2 rather than nothing or less. The two Add cases alone keep their direction.
INSTANTIATE_TEST_SUITE_P(EveryType, PropEffectOnBeam,
                         ::testing::Values(EffectCase{"Add", kAdd, 1, 10, 12, false},
                                           EffectCase{"AddLevel3", kAdd, 3, 10, 14, false},
                                           EffectCase{"Multi", kMulti, 1, 10, 20, true},
                                           EffectCase{"AddMulti", kAddMulti, 1, 10, 26, true},
                                           EffectCase{"ReduceMultiFloor", kReduceMulti, 1, 3, 2, true},
                                           EffectCase{"ReduceMultiLevel3", kReduceMulti, 3, 10, 14, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, PianoNotesRiseWithThePropLevel) {
  player->pianoSoundEffect = true;
  GamePlayLight& beam = Fire(TopSlotPos(kCentreSlot), {0, speed}, 1);
  int slot = 0;
  for (int level : {1, 6, 7, 8}) beam.ExecutePropEffect(PropHit::Of(Place(PropSlotType::Top, slot++, kAdd, level)));
  // The note is the level's remainder by 7, plus 1: level 6 gives 7, level 7 wraps round to 1, and
  // level 8 gives 2 again.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"2", "7", "1", "2"}));
  player->pianoSoundEffect = false;
  beam.ExecutePropEffect(PropHit::Of(*gamePlay->topPropList[0]));
  EXPECT_TRUE(TakeSounds().empty());
}

struct PayCase {
  const char* name;
  // Factor on the pay; 0 stands for no bot and pays the plain value, not nothing.
  float finalInCome;
  bool showFlyText;
  double gain;
  friend void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
};

class BeamPayOut : public BeamTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(BeamPayOut, EdgePaysTheValueTimesTheIncomeBot) {
  const PayCase& c = GetParam();
  data->botsEffectValue.finalInCome = c.finalInCome;
  player->showFlyText = c.showFlyText;
  Fire({0, Top() - 0.5f * Cell()}, {0, speed}, 8);
  ASSERT_TRUE(PlayUntil([&] { return Beams().empty(); }));
  EXPECT_DOUBLE_EQ(Gold(), 10 + c.gain);
  // The mission counts the gold paid, with the bot's factor included: 12 for a beam of 8 at 1.5.
  EXPECT_EQ(MissionValue(MissionType::GoldCount), c.gain);
  ASSERT_EQ(gamePlay->flyTextRoot->childCount(), c.showFlyText ? 1 : 0);
  if (c.showFlyText) {
    // The number shows the beam's own value, so it reads 8.00 even where the bot raises the pay to
    // 12.
    EXPECT_EQ(FlyText()->gameObject().GetComponent<TextMesh>()->text, "8.00");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamPayOut,
                         ::testing::Values(PayCase{"NoBot", 0, true, 8}, PayCase{"IncomeBot", 1.5f, true, 12},
                                           PayCase{"NoFloatingNumber", 0, false, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, BeamAtTheHighestSpeedMeetsEveryEdge) {
  player->finalMoveSpeed = 60;  // 1.2 units per physics step, against edges 0.02 thick
  const Vector3 centre = TopSlotPos(kCentreSlot);
  const float s = 60;
  // Fired values of 1, 100 and 1000 keep the kinds of beam apart in the total of 1104: a corner
  // beam paid by both edges would add 1000 too much, a missed launched beam would leave 100 out.
  double sent = 0;
  for (Vector2 dir : {Vector2{0, 1}, Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, -1}}) {
    Fire(centre, dir * s, 1);
    sent += 1;
  }
  Fire(board->lightSourcePosList[2], {0, s}, 100, true);  // launched on the bottom edge
  sent += 100;
  Fire({3 * Cell(), Top()}, {s, s}, 1000);  // on the corner: touches two edges at once
  sent += 1000;
  ASSERT_TRUE(PlayUntil([&] { return Beams().empty(); }, 1));
  EXPECT_DOUBLE_EQ(Gold(), 10 + sent);
}

TEST_F(BeamTest, BeamDestroyedWhileMovingToAPropNeverAppliesIt) {
  player->finalMoveSpeed = speed = 2;  // slow enough to watch the move to the centre
  Place(PropSlotType::Top, kCentreSlot, kScatte);
  GamePlayLight& beam = Fire(TopSlotPos(kCentreSlot) + Vector3{0, -0.5f * Cell()}, {0, speed}, 10);
  // Zero velocity marks the time between touching the prop and reaching its centre, when the
  // effect is still to come.
  ASSERT_TRUE(PlayUntil([&] { return beam.rb->velocity() == Vector2{0, 0}; }));
  gamePlay->NextLevelResetGamePlay();
  // Long enough for the move to have ended and split the beam, had it gone on after the reset.
  Play(0.5);
  EXPECT_TRUE(Beams().empty());
  EXPECT_EQ(MissionValue(MissionType::ScatteLightTimes), 0);
  // A beam removed by the reset pays nothing, unlike one that reaches an edge.
  EXPECT_DOUBLE_EQ(Gold(), 10);
}

TEST_F(BeamTest, PropMergedAwayDuringTheMoveStillActsWithItsValues) {
  player->finalMoveSpeed = speed = 2;
  Prop& prop = Place(PropSlotType::Top, kCentreSlot, kAdd);
  GamePlayLight& beam = Fire(TopSlotPos(kCentreSlot) + Vector3{0, -0.5f * Cell()}, {0, speed}, 10);
  ASSERT_TRUE(PlayUntil([&] { return beam.rb->velocity() == Vector2{0, 0}; }));
  prop.DestoryProp(PropSlotType::Top);
  // The body moves again once the effect has been applied, so the value is read only after that.
  ASSERT_TRUE(PlayUntil([&] { return beam.rb->velocity() != Vector2{0, 0}; }));
  EXPECT_DOUBLE_EQ(beam.lightValue.AsDouble(), 12);
  EXPECT_EQ(beam.curSpeed, (Vector2{0, speed}));
}

// Built on BoardTest directly, because BeamTest's set-up would remove the light source under test.
class LightSourceTest : public BoardTest {};

TEST_F(LightSourceTest, LaunchesAtOnceThenEveryIntervalWithAShortFlash) {
  StartGame();
  ASSERT_EQ(gamePlay->sourceList.size(), 1u);
  LightSource& source = *gamePlay->sourceList[0];
  EXPECT_FLOAT_EQ(player->FinalCreateSpeed(), 3);
  Play(1.0 / 30);
  EXPECT_EQ(MissionValue(MissionType::LaunchLightCount), 1);
  ASSERT_EQ(Beams().size(), 1u);
  EXPECT_EQ(Beams()[0]->transform().parent(), &source.transform());
  EXPECT_DOUBLE_EQ(Beams()[0]->lightValue.AsDouble(), 1);
  EXPECT_TRUE(source.redPoint->activeSelf());
  Play(0.15);
  EXPECT_FALSE(source.redPoint->activeSelf());
  // Brings the time to about 2.93 s, just short of the 3 s interval; the next 0.2 s carry it past
  // the second launch.
  Play(2.75);
  EXPECT_EQ(MissionValue(MissionType::LaunchLightCount), 1);
  Play(0.2);
  EXPECT_EQ(MissionValue(MissionType::LaunchLightCount), 2);
  // The first beam has crossed the empty board and paid its value.
  EXPECT_DOUBLE_EQ(Gold(), 11);
}

// The source keeps its paid-out beams and launches them again as new ones: layer, colours,
// rotation, value and ignored props as the template builds them, events ordered after every
// collider made before, drawn over every older renderer, and acting as a new beam does.
TEST_F(LightSourceTest, APaidOutBeamServesAgainAsANewOne) {
  StartGame();
  Place(PropSlotType::Top, kCentreSlot, kMulti);
  LightSource& source = *gamePlay->sourceList[0];
  Play(1.0 / 30);
  ASSERT_EQ(Beams().size(), 1u);
  GamePlayLight* first = Beams()[0];
  // Enough for the beam to turn at the centre, leave and pay its doubled value, but ends before
  // the next launch at 3 s.
  Play(2.5);
  ASSERT_TRUE(Beams().empty());
  EXPECT_DOUBLE_EQ(Gold(), 10 + 2);
  // Switched off rather than destroyed, which is why the pointer may still be followed and
  // compared below.
  EXPECT_FALSE(first->gameObject().activeSelf());
  const Prop& later = Place(PropSlotType::Bottom, 0, kAdd);  // made after the first beam

  Play(0.5);
  ASSERT_EQ(Beams().size(), 1u);
  GamePlayLight& again = *Beams()[0];
  EXPECT_EQ(&again, first);
  // A beam built straight from the template serves as the yardstick for the reused one.
  GamePlayLight& fresh = *Util::CreateItem<GamePlayLight>(BoardTemplates::Beam(), &source.transform());
  EXPECT_EQ(again.gameObject().layer, fresh.gameObject().layer);
  EXPECT_EQ(again.lightSpriteR->color, fresh.lightSpriteR->color);
  EXPECT_EQ(again.lightSpriteR2->color, fresh.lightSpriteR2->color);
  EXPECT_EQ(again.transform().localEulerAngles(), fresh.transform().localEulerAngles());
  EXPECT_TRUE(again.excludePropList.empty());
  // Back to the launch value of 1, not the 2 it was paid out with.
  EXPECT_DOUBLE_EQ(again.lightValue.AsDouble(), 1);
  EXPECT_EQ(again.rb->velocity(), (Vector2{0, player->finalMoveSpeed}));
  EXPECT_GT(again.gameObject().GetComponent<BoxCollider2D>()->id(), later.bc2d->id());
  EXPECT_GT(again.lightSpriteR->creationIndex(), later.sr->creationIndex());
  // Removed before time goes on, so that it cannot touch the prop or an edge and upset the totals
  // below.
  engine.Destroy(fresh.gameObject());

  Play(1);
  EXPECT_DOUBLE_EQ(Gold(), 10 + 2 + 2);
  // The mirror turned the same beam on both trips, which needs the ignored props cleared in
  // between.
  EXPECT_EQ(MissionValue(MissionType::ReflectLightTimes), 2);
}

// A beam put away serves again only from the next frame: the events of the step that paid it
// out may still name it.
TEST_F(LightSourceTest, APutAwayBeamWaitsForTheNextFrame) {
  StartGame();
  Play(1.0 / 30);  // the first launch
  LightSource& source = *gamePlay->sourceList[0];
  GamePlayLight* beam = source.TakeBeam();
  ASSERT_NE(beam, nullptr);
  source.ReturnBeam(*beam);
  // This other beam is not handed back, so the one put away above is what the source has waiting
  // in the next frame.
  GamePlayLight* sameFrame = source.TakeBeam();
  EXPECT_NE(sameFrame, beam);
  engine.Frame(1.0 / 30);
  EXPECT_EQ(source.TakeBeam(), beam);
  EXPECT_TRUE(beam->gameObject().activeSelf());
}

}  // namespace
}  // namespace board_test
