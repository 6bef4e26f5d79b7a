#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gesture/DragDropGesture.h"

namespace {

class DragDropGestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object.transform().localPosition = {1, 1, 5};
    gesture.dragStarted.Add([this](DragDropGesture&) { Record("started"); });
    gesture.dragUpdated.Add([this](DragDropGesture&) { Record("updated"); });
    gesture.dragEnded.Add([this](DragDropGesture&) { Record("ended"); });
  }
  void Record(const char* what) {
    const Vector3 p = object.transform().position();
    events.push_back(std::string(what) + "@" + std::to_string(int(p.x * 10)) + "," + std::to_string(int(p.y * 10)));
  }
  // One pixel is 0.01 world units on this pretend screen.
  static GesturePointer At(float px, float py, int id = 0) { return {id, {px, py}, {px / 100, py / 100, 0}}; }

  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  GameObject& object = scene.CreateObject("piece");
  DragDropGesture& gesture = object.AddComponent<DragDropGesture>();
  std::vector<std::string> events;
};

TEST_F(DragDropGestureTest, FollowsThePointerKeepingTheGrabOffsetAndDepth) {
  gesture.PointerDown(At(90, 90));  // grabbed 0.1 left of and below the centre
  gesture.PointerMove(At(120, 90));
  gesture.PointerMove(At(150, 190));
  gesture.PointerUp(At(200, 290));
  EXPECT_EQ(events, (std::vector<std::string>{"started@13,10", "updated@16,20", "ended@21,30"}));
  EXPECT_FLOAT_EQ(object.transform().position().z, 5);
  EXPECT_FALSE(gesture.IsPressed());
}

TEST_F(DragDropGestureTest, PressWithoutMovingFarEnoughIsNoDrag) {
  gesture.PointerDown(At(100, 100));
  gesture.PointerMove(At(105, 104));
  gesture.PointerUp(At(105, 104));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(object.transform().position(), (Vector3{1, 1, 5}));
}

TEST_F(DragDropGestureTest, OtherPointersAreIgnoredWhileOneHolds) {
  gesture.PointerDown(At(100, 100, 1));
  gesture.PointerDown(At(300, 300, 2));
  gesture.PointerMove(At(400, 400, 2));
  gesture.PointerUp(At(400, 400, 2));
  EXPECT_TRUE(events.empty());
  gesture.PointerMove(At(100, 150, 1));
  gesture.PointerUp(At(100, 150, 1));
  EXPECT_EQ(events, (std::vector<std::string>{"started@10,15", "ended@10,15"}));
}

TEST_F(DragDropGestureTest, DisablingForgetsTheDragWithoutEnding) {
  gesture.PointerDown(At(100, 100));
  gesture.PointerMove(At(100, 200));
  gesture.SetEnabled(false);
  gesture.PointerMove(At(100, 300));
  gesture.PointerUp(At(100, 300));
  gesture.SetEnabled(true);
  EXPECT_EQ(events, (std::vector<std::string>{"started@10,20"}));
  gesture.PointerDown(At(100, 300));
  gesture.PointerMove(At(100, 400));
  gesture.PointerUp(At(100, 400));
  EXPECT_EQ(events.back(), "ended@10,30");
}

TEST_F(DragDropGestureTest, InactiveObjectIgnoresPresses) {
  object.SetActive(false);
  gesture.PointerDown(At(100, 100));
  object.SetActive(true);
  gesture.PointerMove(At(100, 300));
  EXPECT_FALSE(gesture.IsPressed());
  EXPECT_TRUE(events.empty());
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
  second = event.Add([&] { calls.push_back(2); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

}  // namespace
