/*
 * Sends pointer events to a widget and checks what its button and listener components tell and
 * which flags they hold. Pointer puts an event in the queue, and the next engine.Frame, or
 * ProcessQueued without a frame, finds the object under it and calls its components. The fixtures
 * for the two buttons add their component to the shared widget, count its callbacks and run one
 * frame, so that a test begins with started components. The press flags are read from inside the
 * frame by a FlagProbe, because they are false again once Frame returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/event/ButtonDown.h"
#include "framework/event/ButtonPress.h"
#include "framework/event/EventTriggerListener.h"
#include "framework/event/FrameEndCalls.h"

namespace {

constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{900, 300};

// Reads a flag in Update and again in LateUpdate. It sits on an object made after the widget,
// so its LateUpdate runs after the widget's.
class FlagProbe : public Component {
 public:
  std::function<bool()> read;
  std::vector<bool> inUpdate;
  std::vector<bool> inLateUpdate;

  void Update() override { inUpdate.push_back(read()); }
  void LateUpdate() override { inLateUpdate.push_back(read()); }
};

// A 200 × 100 image in the middle of a portrait canvas, hit by pointers at kOn.
class InputWidgetTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  Screen& screen = engine.Subsystem<Screen>();
  EventSystem& events = engine.Subsystem<EventSystem>();
  GameObject& canvasObject = scene.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
  // Built by MakeImage, which needs scene and canvasObject, so it stays below them.
  GameObject& widget = MakeImage("widget");

  GameObject& MakeImage(const std::string& name) {
    GameObject& object = scene.CreateObject(name, &canvasObject.transform());
    RectTransform& rect = RectTransform::Of(object);
    // With both anchors in one point, the size delta is the full size of the rectangle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({200, 100});
    object.AddComponent<Image>();
    return object;
  }

  FlagProbe& Probe(std::function<bool()> read) {
    FlagProbe& probe = scene.CreateObject("probe").AddComponent<FlagProbe>();
    // Set before the probe's first frame, since calling an empty std::function throws.
    probe.read = std::move(read);
    return probe;
  }

  void Pointer(PointerAction action, Vector2 at, int pointer = 0, bool touch = false) {
    events.Inject(PointerEvent{action, pointer, at, touch});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 30);
  }
};

class ButtonPressTest : public InputWidgetTest {
 protected:
  ButtonPress& button = widget.AddComponent<ButtonPress>();
  int downs = 0, holds = 0, exits = 0;

  void SetUp() override {
    button.OnDownEvent.AddListener([this] { ++downs; });
    button.m_voidEvent.AddListener([this] { ++holds; });
    button.m_ExitEvent.AddListener([this] { ++exits; });
    Frames(1);  // starts the components
  }
};

TEST_F(ButtonPressTest, HeldForFiveFramesRepeatsEveryFrameAndIsDownOnlyInTheFirst) {
  FlagProbe& probe = Probe([this] { return button.IsDown(); });
  // One frame starts the probe; its samples are then dropped so that the first one kept is from
  // the frame of the press.
  Frames(1);
  probe.inUpdate.clear();
  probe.inLateUpdate.clear();

  Pointer(PointerAction::Down, kOn);
  std::vector<int> holdsAfterFrame;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    holdsAfterFrame.push_back(holds);
    EXPECT_TRUE(button.IsPress());
  }
  EXPECT_EQ(holdsAfterFrame, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(exits, 0);
  // True for everything that runs in the frame of the press, after the frame's updates too.
  EXPECT_EQ(probe.inUpdate, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(probe.inLateUpdate, (std::vector<bool>{true, false, false, false, false}));

  Pointer(PointerAction::Up, kOn);
  // The release is handled before the button repeats, so holds stays at 5.
  Frames(3);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(holds, 5);
  EXPECT_FALSE(button.IsPress());
}

// Two frames give two holds. The move away is handled before the third frame's repeat, so no third
// hold comes, and it ends the hold as a release would.
TEST_F(ButtonPressTest, LeavingTheButtonEndsTheHoldOnce) {
  Pointer(PointerAction::Down, kOn);
  Frames(2);
  Pointer(PointerAction::Move, kOff);
  Frames(2);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(holds, 2);
  EXPECT_FALSE(button.IsPress());
  Pointer(PointerAction::Up, kOff);
  Frames(1);
  EXPECT_EQ(exits, 1);  // the release after leaving ends nothing more
}

TEST_F(ButtonPressTest, ATouchThatLiftsTellsTheEndOnceAndHoverAloneTellsNothing) {
  Pointer(PointerAction::Down, kOn, 1, true);
  Frames(2);
  Pointer(PointerAction::Up, kOn, 1, true);  // a lifting touch is released and leaves
  Frames(1);
  // Up and exit both reach the button here; whichever comes first ends the hold and the other
  // finds none.
  EXPECT_EQ(exits, 1);

  Pointer(PointerAction::Move, kOn);  // a mouse passing over without pressing
  Pointer(PointerAction::Move, kOff);
  Frames(1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(holds, 2);
}

TEST_F(ButtonPressTest, DisablingAHeldButtonEndsTheHold) {
  Pointer(PointerAction::Down, kOn);
  Frames(1);
  button.SetEnabled(false);
  // Told inside SetEnabled, before another frame runs.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(button.IsPress());
  button.SetEnabled(true);  // the pointer is still down, but the hold is over
  Frames(3);
  EXPECT_EQ(holds, 1);
}

TEST_F(ButtonPressTest, APressOutsideAFrameLastsUntilTheEndOfTheNextFrame) {
  events.Click(widget);  // as the driver clicks, between frames
  // Click reaches the button directly instead of through the queue, so the press counts before a
  // frame has run.
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(button.IsDown());
  Frames(1);
  EXPECT_FALSE(button.IsDown());
}

TEST_F(ButtonPressTest, AButtonFreedBeforeItsFrameEndsIsNotTouched) {
  Pointer(PointerAction::Down, kOn);
  events.ProcessQueued();
  FrameEndCalls& frameEnd = engine.Subsystem<FrameEndCalls>();
  // ProcessQueued ran outside a frame, so the call the press left for the frame's end is still
  // waiting.
  EXPECT_EQ(frameEnd.pendingCount(), 1u);
  engine.UnloadScene(scene);  // outside a frame the button is freed at once
  // scene, widget and button now refer to freed objects, so the test uses only the engine and
  // frameEnd. The waiting call must notice that the button is gone.
  Frames(1);
  EXPECT_EQ(frameEnd.pendingCount(), 0u);
}

class ButtonDownTest : public InputWidgetTest {
 protected:
  ButtonDown& button = widget.AddComponent<ButtonDown>();
  int presses = 0;

  void SetUp() override {
    button.onButtonDown.AddListener([this] { ++presses; });
    Frames(1);
  }
};

TEST_F(ButtonDownTest, OnlyAPressAfterAReleaseMarksTheFrameButEveryPressIsTold) {
  FlagProbe& probe = Probe([this] { return button.isButtonDown; });
  Frames(1);
  probe.inLateUpdate.clear();

  Pointer(PointerAction::Down, kOn, 0);
  Frames(1);
  Pointer(PointerAction::Down, kOn, 1);  // a second finger while the first is down
  Frames(1);
  Pointer(PointerAction::Up, kOn, 1);
  Frames(1);
  // Pointer 0 is still down: the release of one pointer is enough to set this flag and to let the
  // next press count as new.
  EXPECT_TRUE(button.isButtonUp);
  Pointer(PointerAction::Down, kOn, 1);
  Frames(1);

  EXPECT_EQ(presses, 3);
  // The presses fall in frames 1, 2 and 4. The second comes while the first is held, so it is told
  // but does not mark its frame.
  EXPECT_EQ(probe.inLateUpdate, (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(button.isButtonDown);
  EXPECT_FALSE(button.isButtonUp);
}

TEST_F(InputWidgetTest, TriggerListenerRelaysEachPointerEventWithItsObject) {
  EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
  EventTriggerListener* listener = EventTriggerListener::Get(&widget);
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(EventTriggerListener::Get(&widget), listener);
  // A label on the widget takes the hits; the events still name the listener's object.
  GameObject& label = scene.CreateObject("label", &widget.transform());
  RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
  label.AddComponent<Text>().text = "开始";
  Frames(1);

  std::vector<std::string> trace;
  auto record = [&](const char* what) {
    // A question mark after the name marks an event that came with another object than the widget.
    return [&trace, what, this](GameObject& go) { trace.push_back(std::string(what) + (&go == &widget ? "" : "?")); };
  };
  listener->onClick = record("click");
  listener->onDown = record("down");
  listener->onUp = record("up");
  listener->onEnter = record("enter");
  listener->onExit = record("exit");
  listener->onSelect = record("select");
  listener->onUpdateSelect = record("updateSelect");
  listener->onDownEvent = [&](PointerEventData& data) { trace.push_back("downData" + std::to_string(data.pointerId)); };
  listener->onUpEvent = [&](PointerEventData& data) { trace.push_back("upData" + std::to_string(data.pointerId)); };

  Pointer(PointerAction::Down, kOn, 2);
  Pointer(PointerAction::Up, kOn, 2);
  Pointer(PointerAction::Move, kOff, 2);
  events.ProcessQueued();
  // The press brings the pointer onto the widget, so enter comes before down. The plain callback
  // runs before the one with data, and click follows both ups.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter", "down", "downData2", "up", "upData2", "click", "exit"}));

  trace.clear();
  events.SetSelectedGameObject(&widget);
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"select", "updateSelect"}));

  // Unset callbacks are skipped.
  trace.clear();
  listener->onClick = nullptr;
  listener->onDownEvent = nullptr;
  Pointer(PointerAction::Down, kOn);
  Pointer(PointerAction::Up, kOn);
  events.ProcessQueued();
  // Pointer 0 has not been on the widget before, so it enters too.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter", "down", "up", "upData0"}));
}

}  // namespace
