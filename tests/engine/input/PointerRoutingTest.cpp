/*
 * Sends raw pointer events through the event system and checks which objects hear which callbacks,
 * and in what order. Each prop pairs a clickable area with a recorder that writes "name.event"
 * into the fixture's shared log. Send queues one event and processes it at once, so the log is
 * complete when it returns. The recorder also moves its object while dragged, so later hits depend
 * on earlier moves. The camera set up before each test fixes the mapping from pixels to world
 * units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerArea.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"

namespace {

// Records every pointer event it hears, with the world position where it matters.
struct Gesture : Component,
                 IPointerDownHandler,
                 IPointerUpHandler,
                 IPointerClickHandler,
                 IPointerEnterHandler,
                 IPointerExitHandler,
                 IBeginDragHandler,
                 IDragHandler,
                 IEndDragHandler {
  // Must be set before the first event, since Note dereferences it unchecked; MakeProp does so on
  // creation.
  std::vector<std::string>* log = nullptr;
  void Note(const std::string& what) { log->push_back(gameObject().name() + "." + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData& data) override {
    Note("drag");
    // Keeps the object under the pointer, so a drag causes no exit until release. A world position
    // fits here because the props have no parent.
    transform().SetLocalPosition(data.worldPosition);  // follows the finger, as a prop does
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// 100 pixels a world unit; world (0, 0) is the screen centre (540, 960).
class PointerRoutingTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  EventSystem& events = engine.Subsystem<EventSystem>();
  std::vector<std::string> log;

  void SetUp() override {
    GameObject& cameraObject = scene.CreateObject("Camera");
    // Half the view height: 19.2 units over 1920 pixels gives the 100 pixels a unit that Screen
    // relies on.
    cameraObject.AddComponent<Camera>().orthographicSize = 9.6f;
    cameraObject.transform().SetLocalPosition({0, 0, -10});
  }
  GameObject& MakeProp(const std::string& name, Vector3 at, int order = 0) {
    GameObject& prop = scene.CreateObject(name);
    prop.transform().SetLocalPosition(at);
    auto& area = prop.AddComponent<PointerArea>();
    area.size = {1, 1};
    area.sortingOrder = order;
    prop.AddComponent<Gesture>().log = &log;
    return prop;
  }
  // Pixel y grows upwards with world y: world (1, 2) becomes (640, 1160).
  static Vector2 Screen(float worldX, float worldY) { return {540 + worldX * 100, 960 + worldY * 100}; }
  void Send(PointerAction action, Vector2 at, bool touch = true, int id = 1) {
    events.Inject(PointerEvent{action, id, at, touch});
    events.ProcessQueued();
  }
};

TEST_F(PointerRoutingTest, DragMovesTheObjectAndEndsWithoutAClick) {
  GameObject& prop = MakeProp("prop", {0, 0, 0});
  Send(PointerAction::Down, Screen(0.1f, 0));
  Send(PointerAction::Move, Screen(0.15f, 0));  // under the drag threshold
  // The move that crosses the threshold raises both begin and drag; the earlier one, 5 pixels from
  // the press, raised neither.
  Send(PointerAction::Move, Screen(1, 2));
  Send(PointerAction::Move, Screen(2, 2));
  // The prop has followed the finger and lies under the release point, yet no click comes because
  // a drag had begun.
  Send(PointerAction::Up, Screen(2, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"prop.enter", "prop.down", "prop.begin", "prop.drag", "prop.drag",
                                           "prop.up", "prop.end", "prop.exit"}));
  EXPECT_FLOAT_EQ(prop.transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(prop.transform().localPosition().y, 2);
  EXPECT_FALSE(events.IsPointerDown(1));
}

TEST_F(PointerRoutingTest, TapClicksTheTopmostAreaAndCancelEndsTheGesture) {
  MakeProp("slot", {0, 0, 0}, 0);
  MakeProp("prop", {0.2f, 0, 0}, 1);
  // x 0.1 lies in both areas, the slot's -0.5 to 0.5 and the prop's -0.3 to 0.7; the higher
  // sorting order wins.
  Send(PointerAction::Down, Screen(0.1f, 0));
  Send(PointerAction::Up, Screen(0.1f, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"prop.enter", "prop.down", "prop.up", "prop.click", "prop.exit"}));
  log.clear();
  // x -0.4 is left of the prop's edge at -0.3, so the slot alone is hit.
  Send(PointerAction::Down, Screen(-0.4f, 0));
  Send(PointerAction::Move, Screen(-2, 0));
  Send(PointerAction::Cancel, Screen(-2, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"slot.enter", "slot.down", "slot.begin", "slot.drag", "slot.up",
                                           "slot.end", "slot.exit"}));
}

TEST_F(PointerRoutingTest, APropDestroyedMidDragHearsNothingMore) {
  GameObject& prop = MakeProp("prop", {0, 0, 0});
  Send(PointerAction::Down, Screen(0, 0));
  Send(PointerAction::Move, Screen(1, 0));
  engine.Destroy(prop);  // merged away while the finger is still down
  engine.Frame(0.1);
  // Drops whatever was logged up to the destruction, so the check below covers just the later move
  // and release.
  log.clear();
  Send(PointerAction::Move, Screen(2, 0));
  Send(PointerAction::Up, Screen(2, 0));
  EXPECT_TRUE(log.empty());
  MakeProp("next", {0, 0, 0});
  // Pointer 1 is used again to show that the lost drag left nothing behind that would block a new
  // press.
  Send(PointerAction::Down, Screen(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"next.enter", "next.down"}));
}

TEST_F(PointerRoutingTest, TwoFingersDragTwoPropsAndTheMouseHovers) {
  GameObject& left = MakeProp("left", {-2, 0, 0});
  GameObject& right = MakeProp("right", {2, 0, 0});
  Send(PointerAction::Down, Screen(-2, 0), true, 1);
  Send(PointerAction::Down, Screen(2, 0), true, 2);
  Send(PointerAction::Move, Screen(-2, 3), true, 1);
  Send(PointerAction::Move, Screen(2, -3), true, 2);
  EXPECT_FLOAT_EQ(left.transform().localPosition().y, 3);
  EXPECT_FLOAT_EQ(right.transform().localPosition().y, -3);
  Send(PointerAction::Up, Screen(-2, 3), true, 1);
  Send(PointerAction::Up, Screen(2, -3), true, 2);
  log.clear();
  // Touch is false here: a mouse enters and leaves without a press. The left prop is at (-2, 3)
  // because its drag ended there.
  Send(PointerAction::Move, Screen(-2, 3), false, 0);
  Send(PointerAction::Move, Screen(0, 3), false, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"left.enter", "left.exit"}));
  EXPECT_FALSE(events.IsPointerOverGameObject(0));
}

}  // namespace
