/*
 * Feeds a gesture component hand-made begin, drag and end calls and checks which listeners fire
 * and where the object stands at that moment. The fixture's listeners turn each callback into a
 * line such as "started@13,10", so one comparison covers both order and position. Begin, Drag and
 * End bypass the event system, so each call repeats the press point next to the current one. A
 * separate test raises a bare event whose listeners change its list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gesture/DragDropGesture.h"
#include "engine/input/PointerEventData.h"

namespace {

class DragDropGestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object.transform().SetLocalPosition({1, 1, 5});
    gesture.dragStarted.Add([this](DragDropGesture&) { Record("started"); });
    gesture.dragUpdated.Add([this](DragDropGesture&) { Record("updated"); });
    gesture.dragEnded.Add([this](DragDropGesture&) { Record("ended"); });
  }
  void Record(const char* what) {
    const Vector3 p = object.transform().position();
    // Tenths of a unit rounded to integers keep float error out of the text: x 1.3 becomes 13.
    events.push_back(std::string(what) + "@" + std::to_string(int(std::lround(p.x * 10))) + "," +
                     std::to_string(int(std::lround(p.y * 10))));
  }
  // The event system's view of a pointer pressed at `press` and now at `now` (world units).
  static PointerEventData Pointer(Vector2 press, Vector2 now, int id = 0) {
    PointerEventData data;
    data.pointerId = id;
    data.pressWorldPosition = {press.x, press.y, 0};
    data.worldPosition = {now.x, now.y, 0};
    return data;
  }
  void Begin(Vector2 press, Vector2 now, int id = 0) {
    PointerEventData d = Pointer(press, now, id);
    gesture.OnBeginDrag(d);
  }
  void Drag(Vector2 press, Vector2 now, int id = 0) {
    PointerEventData d = Pointer(press, now, id);
    gesture.OnDrag(d);
  }
  void End(Vector2 press, Vector2 now, int id = 0) {
    PointerEventData d = Pointer(press, now, id);
    gesture.OnEndDrag(d);
  }

  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  GameObject& object = scene.CreateObject("piece");
  DragDropGesture& gesture = object.AddComponent<DragDropGesture>();
  std::vector<std::string> events;
};

TEST_F(DragDropGestureTest, FollowsThePointerKeepingTheGrabOffsetAndDepth) {
  // The offset (0.1, 0.1) is added to each pointer position: 1.2 gives x 1.3, hence
  // "started@13,10".
  const Vector2 press{0.9f, 0.9f};  // grabbed 0.1 left of and below the centre
  Begin(press, {1.2f, 0.9f});
  Drag(press, {1.5f, 1.9f});
  End(press, {2.0f, 2.9f});
  EXPECT_EQ(events, (std::vector<std::string>{"started@13,10", "updated@16,20", "ended@21,30"}));
  EXPECT_FLOAT_EQ(object.transform().position().z, 5);
  EXPECT_FALSE(gesture.IsDragging());
}

TEST_F(DragDropGestureTest, SecondPointerIsIgnoredWhileOneDrags) {
  Begin({1, 1}, {1, 1.5f}, 1);
  Begin({3, 3}, {4, 4}, 2);
  Drag({3, 3}, {4, 4}, 2);
  End({3, 3}, {4, 4}, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"started@10,15"}));
  End({1, 1}, {1, 2}, 1);
  EXPECT_EQ(events.back(), "ended@10,20");
}

TEST_F(DragDropGestureTest, DisablingForgetsTheDragWithoutEnding) {
  Begin({1, 1}, {1, 2});
  gesture.SetEnabled(false);
  Drag({1, 1}, {1, 3});
  End({1, 1}, {1, 3});
  gesture.SetEnabled(true);
  EXPECT_EQ(events, (std::vector<std::string>{"started@10,20"}));
  // The object stayed at (1, 2), so this press has no offset and the end lands on (1, 4).
  Begin({1, 2}, {1, 3});
  End({1, 2}, {1, 4});
  EXPECT_EQ(events.back(), "ended@10,40");
}

TEST_F(DragDropGestureTest, InactiveObjectDoesNotDrag) {
  object.SetActive(false);
  Begin({1, 1}, {1, 2});
  object.SetActive(true);
  // Reactivating must not revive the refused begin, so these calls move nothing.
  Drag({1, 1}, {1, 3});
  End({1, 1}, {1, 3});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(object.transform().position(), (Vector3{1, 1, 5}));
}

TEST(GestureEvent, ListenerRemovedDuringRaiseIsNotCalled) {
  GestureEvent<> event;
  std::vector<int> calls;
  int second = 0;
  event.Add([&] {
    calls.push_back(1);
    event.Remove(second);
    event.Add([&] { calls.push_back(3); });
  });
  // The first listener captures this id by reference because it is assigned after that listener is
  // added.
  second = event.Add([&] { calls.push_back(2); });
  event.Raise();
  // Listener 3, added during the first raise, runs from this one on; the copy added now would wait
  // for another.
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

}  // namespace
