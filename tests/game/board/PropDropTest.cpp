/*
 * Drags props about the board and checks where they end up, what they show and what sounds they
 * make. Most tests hand pointer data straight to a prop's gesture; one sends pointer events
 * through the event system instead. A frame is played after the props are placed, so the physics
 * can report the slot under them before the drag begins. The release decides between move, merge,
 * swap and return, but glides and flashes need more frames, so Watch or Play runs before
 * ExpectBoard.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "BoardFixture.h"
#include "engine/gesture/DragDropGesture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropFeedback.h"
#include "game/board/PropSlot.h"
#include "game/board/SlotFlash.h"
#include "uikit/UIManager.h"

namespace board_test {
namespace {

constexpr PropSlotType T = PropSlotType::Top;
constexpr PropSlotType B = PropSlotType::Bottom;

// Names a slot without pointing at it, because the table of cases is built before there is a
// board. PosOf and Slot look it up once the game runs.
struct SlotRef {
  PropSlotType row;
  int index;
};

// Serves as set-up and as expected result. ExpectBoard looks pieces up by row and index, so their
// order doesn't matter there, but a slot may appear only once, since the first match wins.
struct Piece {
  PropSlotType row;
  int index;
  int id;
  int level;
};

// What the props and slots showed while a drop played out.
struct SeenAnswers {
  bool popped = false;
  bool shook = false;
  std::vector<const PropSlot*> flashed;
};

class PropDragTest : public BoardTest {
 protected:
  void SetUp() override {
    StartGame();
    QuietBoard();
  }

  /// Drags a prop with the gesture to `to`, lets the physics report the slot under it, drops.
  void DragTo(Prop& prop, Vector3 to) {
    PointerEventData pointer;
    pointer.pressWorldPosition = prop.transform().position();
    pointer.worldPosition = pointer.pressWorldPosition;
    prop.drag->OnBeginDrag(pointer);
    const Vector3 from = pointer.pressWorldPosition;
    for (int step = 1; step <= 10; ++step) {
      // Worked out from the start point and not added up, so step 5 is half way and step 10
      // reaches the target without piled-up rounding.
      pointer.worldPosition = from + (to - from) * (step / 10.0f);
      prop.drag->OnDrag(pointer);
      Play(1.0 / 30);
    }
    // No frame follows the release, so a caller can still see the prop in mid-glide before it
    // calls Watch or Play.
    prop.drag->OnEndDrag(pointer);
  }

  Vector3 PosOf(SlotRef s) const { return Slot(s.row, s.index).transform().position(); }

  /// Plays `seconds` frame by frame, noting which props popped or shook and which slots
  /// flashed; by the end every prop's pictures are at rest and no slot flashes.
  SeenAnswers Watch(double seconds) {
    SeenAnswers seen;
    // 0.6 seconds make 18 frames. Looking after each one catches a pop or flash that starts and
    // ends within that time.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      Play(1.0 / 30);
      for (const auto* slots : {&gamePlay->topPropSlotList, &gamePlay->bottomPropSlotList}) {
        for (const PropSlot* slot : *slots) {
          if (slot->flash->gameObject().activeSelf() &&
              std::find(seen.flashed.begin(), seen.flashed.end(), slot) == seen.flashed.end()) {
            seen.flashed.push_back(slot);
          }
          if (!slot->curProp) continue;
          const Transform& look = slot->curProp->feedback->transform();
          // The limit of 1.05 keeps a picture at rest, with scale 1, or one still growing towards
          // it from counting as a pop.
          seen.popped |= look.localScale().x > 1.05f;
          // Measures the picture against its own prop, so a prop gliding across the board doesn't
          // count as shaking.
          seen.shook |= std::abs(look.localPosition().x) > 1e-3f;
        }
      }
    }
    for (const auto* slots : {&gamePlay->topPropSlotList, &gamePlay->bottomPropSlotList}) {
      for (const PropSlot* slot : *slots) {
        EXPECT_FALSE(slot->flash->gameObject().activeSelf());
        if (!slot->curProp) continue;
        EXPECT_EQ(slot->curProp->feedback->transform().localScale(), Vector3::One());
        EXPECT_EQ(slot->curProp->feedback->transform().localPosition(), Vector3::Zero());
      }
    }
    return seen;
  }

  /// Every slot of both rows holds exactly `pieces`, each prop sits at rest on its slot and
  /// the play field's lists hold the props of their rows.
  void ExpectBoard(const std::vector<Piece>& pieces) {
    for (PropSlotType row : {T, B}) {
      const auto& slots = row == T ? gamePlay->topPropSlotList : gamePlay->bottomPropSlotList;
      const auto& list = gamePlay->PropList(row);
      size_t expectedCount = 0;
      for (const PropSlot* slot : slots) {
        auto piece = std::find_if(pieces.begin(), pieces.end(),
                                  [&](const Piece& p) { return p.row == row && p.index == slot->slotIndex; });
        const std::string where = std::string(ToName(row)) + " " + std::to_string(slot->slotIndex);
        // The tray's backgrounds stay on, while a top slot shows its own only when empty.
        EXPECT_EQ(slot->slotBg->enabled(), row == B || !slot->curProp) << where;
        if (piece == pieces.end()) {
          EXPECT_EQ(slot->curProp, nullptr) << where;
          continue;
        }
        ++expectedCount;
        // A failed assertion leaves the function, which is needed because the lines below read the
        // prop through this pointer.
        ASSERT_NE(slot->curProp, nullptr) << where;
        const Prop& prop = *slot->curProp;
        EXPECT_EQ(prop.propId, piece->id) << where;
        EXPECT_EQ(prop.level, piece->level) << where;
        // Slot and prop point at each other, and a move or swap has to update both sides.
        EXPECT_EQ(prop.curPropSlot, slot) << where;
        EXPECT_EQ(prop.propState, PropState::Normal) << where;
        EXPECT_NEAR(prop.transform().position().x, slot->transform().position().x, 1e-4f) << where;
        EXPECT_NEAR(prop.transform().position().y, slot->transform().position().y, 1e-4f) << where;
        EXPECT_FALSE(prop.canMergeTipEffect->gameObject().activeSelf()) << where;
        EXPECT_NE(std::find(list.begin(), list.end(), &prop), list.end()) << where;
      }
      // Together with the search above, equal counts mean that the list holds just these props,
      // with none left over and none entered twice.
      EXPECT_EQ(list.size(), expectedCount) << ToName(row);
    }
  }
};

// What a player sees the prop do, beside its sound.
enum class Answer { Lands, Pops, Shakes };

// One drop from set-up to result. The sounds are compared in order and in full, so an empty list
// demands silence.
struct DropCase {
  const char* name;
  std::vector<Piece> pieces;
  SlotRef from;
  std::optional<SlotRef> to;  ///< none: dropped above the board, outside every slot
  std::vector<Piece> after;
  std::vector<std::string> sounds;
  int merges;
  Answer answer;                 ///< of the dragged prop, or of the one it merged into
  std::vector<SlotRef> flashes;  ///< the slots that flash
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
};


class PropDrops : public PropDragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PropDrops, Outcome) {
  const DropCase& c = GetParam();
  for (const Piece& p : c.pieces) Place(p.row, p.index, p.id, p.level);
  Play(1.0 / 30);  // each prop finds its own slot under it
  Prop& dragged = *Slot(c.from.row, c.from.index).curProp;
  // Aims 0.05 off the slot's centre in x and y. A prop left at the drop point would miss the 1e-4
  // tolerance in ExpectBoard, so passing proves that it glided to its slot.
  const Vector3 to = c.to ? PosOf(*c.to) + Vector3{0.05f, 0.05f} : Vector3{0, Top() + 2 * Cell()};
  DragTo(dragged, to);
  // The release itself clears the remembered slot. A merge uses the dragged prop up, so it is read
  // here, before more frames run, and not after Watch.
  EXPECT_EQ(dragged.tempPropSlot, nullptr);
  if (c.merges == 0) {
    EXPECT_EQ(dragged.propState, PropState::OnDrag);  // gliding; beams ignore it
  }
  const SeenAnswers seen = Watch(0.6);
  ExpectBoard(c.after);
  EXPECT_EQ(TakeSounds(), c.sounds);
  EXPECT_EQ(MissionValue(MissionType::MegreTimes), c.merges);
  // Both flags cover the whole board, so Lands demands that no prop popped or shook.
  EXPECT_EQ(seen.popped, c.answer == Answer::Pops);
  EXPECT_EQ(seen.shook, c.answer == Answer::Shakes);
  std::vector<const PropSlot*> flashes;
  for (const SlotRef& slot : c.flashes) flashes.push_back(&Slot(slot.row, slot.index));
  // Order is ignored, because two slots that light up in the same frame are noted in slot order
  // and not in the order of the case.
  EXPECT_THAT(seen.flashed, ::testing::UnorderedElementsAreArray(flashes));
}

// Props merge when id and level both match: two kAdd at level 1 leave one at level 2 on the target
// slot. If either differs they swap, as with kAdd at level 1 dropped on kAdd at level 2. Both
// slots of a swap flash, but only the target of a merge does. A swap within one row plays Error2,
// while one across the rows is silent.
INSTANTIATE_TEST_SUITE_P(
    Table, PropDrops,
    ::testing::Values(
        DropCase{"OutsideEverySlot", {{B, 0, kAdd, 1}}, {B, 0}, std::nullopt, {{B, 0, kAdd, 1}}, {}, 0, Answer::Shakes,
                 {}},
        DropCase{"OwnSlot", {{T, 6, kAdd, 1}}, {T, 6}, SlotRef{T, 6}, {{T, 6, kAdd, 1}}, {}, 0, Answer::Lands, {}},
        DropCase{"SameRowEmpty", {{T, 6, kAdd, 1}}, {T, 6}, SlotRef{T, 7}, {{T, 7, kAdd, 1}}, {}, 0, Answer::Lands, {}},
        DropCase{"SameRowMerge", {{B, 0, kAdd, 1}, {B, 1, kAdd, 1}}, {B, 0}, SlotRef{B, 1}, {{B, 1, kAdd, 2}},
                 {"Upgrade"}, 1, Answer::Pops, {{B, 1}}},
        DropCase{"SameRowSwap", {{T, 6, kAdd, 1}, {T, 7, kMulti, 1}}, {T, 6}, SlotRef{T, 7},
                 {{T, 7, kAdd, 1}, {T, 6, kMulti, 1}}, {"Error2"}, 0, Answer::Lands, {{T, 6}, {T, 7}}},
        DropCase{"SameIdOtherLevelSwaps", {{B, 0, kAdd, 1}, {B, 1, kAdd, 2}}, {B, 0}, SlotRef{B, 1},
                 {{B, 1, kAdd, 1}, {B, 0, kAdd, 2}}, {"Error2"}, 0, Answer::Lands, {{B, 0}, {B, 1}}},
        DropCase{"OtherRowEmpty", {{T, 6, kAdd, 1}}, {T, 6}, SlotRef{B, 0}, {{B, 0, kAdd, 1}}, {}, 0, Answer::Lands,
                 {}},
        DropCase{"OtherRowMerge", {{B, 0, kMulti, 2}, {T, 12, kMulti, 2}}, {B, 0}, SlotRef{T, 12},
                 {{T, 12, kMulti, 3}}, {"Upgrade"}, 1, Answer::Pops, {{T, 12}}},
        DropCase{"OtherRowSwap", {{B, 0, kAdd, 1}, {T, 12, kMulti, 1}}, {B, 0}, SlotRef{T, 12},
                 {{T, 12, kAdd, 1}, {B, 0, kMulti, 1}}, {}, 0, Answer::Lands, {{B, 0}, {T, 12}}},
        DropCase{"SameLevelOtherIdSwapsAcrossRows", {{T, 12, kAdd, 1}, {B, 5, kMulti, 1}}, {T, 12}, SlotRef{B, 5},
                 {{B, 5, kAdd, 1}, {T, 12, kMulti, 1}}, {}, 0, Answer::Lands, {{T, 12}, {B, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropDragTest, LeavingTheSlotUnderThePropFallsBackToTheOneStillTouched) {
  Prop& prop = Place(T, 6, kAdd);
  Play(1.0 / 30);
  // At the midpoint the prop touches slots 7 and 8 at once, and the later one wins. Back at 7 it
  // leaves 8 without entering 7 anew, so the touched slots have to be remembered for 7 to be
  // chosen again.
  const Vector3 between = (PosOf({T, 7}) + PosOf({T, 8})) * 0.5f;
  PointerEventData pointer;
  pointer.pressWorldPosition = pointer.worldPosition = prop.transform().position();
  prop.drag->OnBeginDrag(pointer);
  EXPECT_GT(prop.sr->sortingOrder, Slot(T, 7).slotBg->sortingOrder + 50);  // drawn over every other prop
  for (Vector3 point : {PosOf({T, 7}), between, PosOf({T, 7})}) {
    pointer.worldPosition = point;
    prop.drag->OnDrag(pointer);
    Play(1.0 / 30);
    if (point == between) {
      EXPECT_EQ(prop.tempPropSlot, &Slot(T, 8));
    }
  }
  EXPECT_EQ(prop.tempPropSlot, &Slot(T, 7));
  prop.drag->OnEndDrag(pointer);
  Play(0.3);
  ExpectBoard({{T, 7, kAdd, 1}});
  EXPECT_LT(prop.sr->sortingOrder, 50);
}

// The last move and the release reach the prop in one frame, before the physics has reported
// the slot under the new position.
TEST_F(PropDragTest, ReleaseInTheFrameOfTheLastMoveDropsWhereThePointerIs) {
  Prop& prop = Place(T, 12, kAdd);
  Play(1.0 / 30);
  PointerEventData pointer;
  pointer.pressWorldPosition = pointer.worldPosition = prop.transform().position();
  prop.drag->OnBeginDrag(pointer);
  pointer.worldPosition = PosOf({T, 13});
  prop.drag->OnDrag(pointer);
  Play(1.0 / 30);
  pointer.worldPosition = PosOf({T, 14});
  prop.drag->OnDrag(pointer);
  // The last frame reported slot 13, and none has run since the pointer moved to 14. The release
  // has to find the slot at the pointer by itself, or the prop would land one slot short.
  prop.drag->OnEndDrag(pointer);
  Play(0.3);
  ExpectBoard({{T, 14, kAdd, 1}});
}

TEST_F(PropDragTest, MergedPropShowsTheNextLevelsValue) {
  Place(B, 0, kAdd);
  // The prop on the target slot lives on in a merge, so this reference still holds after the drop.
  Prop& survivor = Place(B, 1, kAdd);
  Play(1.0 / 30);
  EXPECT_EQ(survivor.text->text, "+2");
  DragTo(*Slot(B, 0).curProp, PosOf({B, 1}));
  // Read with no frame in between: the release has already raised the level, the value from 2 to 3
  // and the label.
  EXPECT_EQ(survivor.level, 2);
  EXPECT_FLOAT_EQ(survivor.addValue, 3);
  EXPECT_EQ(survivor.text->text, "+3");
}

// With less motion asked for, nothing pops or shakes; the slots still flash.
TEST_F(PropDragTest, WithReducedMotionPropsKeepStillAndSlotsStillFlash) {
  // The setting lives on a UIManager in the scene, so one is created before the first drop.
  engine.ActiveScene().CreateObject("UIManager").AddComponent<UIManager>().reducedMotion = true;
  Place(B, 0, kAdd);
  Place(B, 1, kAdd);
  Place(B, 2, kMulti);
  Play(1.0 / 30);
  DragTo(*Slot(B, 0).curProp, PosOf({B, 1}));
  SeenAnswers seen = Watch(0.6);
  EXPECT_FALSE(seen.popped);
  EXPECT_EQ(seen.flashed, std::vector<const PropSlot*>{&Slot(B, 1)});
  DragTo(*Slot(B, 2).curProp, {0, Top() + 2 * Cell()});
  seen = Watch(0.6);
  EXPECT_FALSE(seen.shook);
}

// A match needs both id and level. With kAdd at level 2 in hand, its equals on top slot 3 and tray
// slot 4 light up, while kAdd at level 1 and kMulti at level 2 stay dark.
TEST_F(PropDragTest, HighlightMarksEveryEqualPropInBothRowsWhileDragging) {
  Prop& dragged = Place(B, 0, kAdd, 2);
  Prop& equalTop = Place(T, 3, kAdd, 2);
  Prop& equalBottom = Place(B, 4, kAdd, 2);
  Prop& otherLevel = Place(T, 4, kAdd, 1);
  Prop& otherId = Place(B, 5, kMulti, 2);
  Play(1.0 / 30);
  PointerEventData pointer;
  pointer.pressWorldPosition = pointer.worldPosition = dragged.transform().position();
  dragged.drag->OnBeginDrag(pointer);
  auto lit = [](const Prop& p) { return p.canMergeTipEffect->gameObject().activeSelf(); };
  EXPECT_EQ(dragged.propState, PropState::OnDrag);
  EXPECT_TRUE(lit(dragged) && lit(equalTop) && lit(equalBottom));
  EXPECT_FALSE(lit(otherLevel) || lit(otherId));
  dragged.drag->OnEndDrag(pointer);
  // Checked without a frame, so the release itself must put the lights out.
  EXPECT_FALSE(lit(dragged) || lit(equalTop) || lit(equalBottom));
}

TEST_F(PropDragTest, PointerDragThroughTheEventSystemMovesAPropOntoTheBoard) {
  Prop& prop = Place(B, 0, kAdd);
  Play(1.0 / 30);
  const Camera* camera = Camera::Main();
  // Pointer events carry screen points, so board positions go through the camera first and lose
  // their depth.
  auto screen = [&](Vector3 world) { return camera->WorldToScreenPoint(world).XY(); };
  EventSystem& events = engine.Subsystem<EventSystem>();
  const Vector2 from = screen(prop.transform().position());
  const Vector2 to = screen(PosOf({T, 12}));
  events.Inject(PointerEvent{PointerAction::Down, 0, from});
  Play(1.0 / 30);
  for (int step = 1; step <= 10; ++step) {
    events.Inject(PointerEvent{PointerAction::Move, 0, from + (to - from) * (step / 10.0f)});
    Play(1.0 / 30);
  }
  events.Inject(PointerEvent{PointerAction::Up, 0, to});
  Play(0.3);
  ExpectBoard({{T, 12, kAdd, 1}});
}

}  // namespace
}  // namespace board_test
