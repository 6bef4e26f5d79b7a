/*
 * Gives the interface tests their shared fixture: an engine, a scene, a scaled canvas, a builder
 * for rectangles and helpers that fake a pointer. The helpers put events in the engine's queue,
 * and the tests decide when it is processed. Include gtest before this header, since it derives
 * from ::testing::Test without including it.
 */
#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

/// An engine with a portrait screen and one canvas scaled to the 1080 × 1920 reference.
class UiTest : public ::testing::Test {
 protected:
  // Declared first because every reference below is obtained from it, directly or through the
  // scene.
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  Screen& screen = engine.Subsystem<Screen>();
  EventSystem& events = engine.Subsystem<EventSystem>();
  GameObject& canvasObject = scene.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();

  /// A child rectangle: anchors, pivot, size delta and anchored position.
  RectTransform& MakeRect(const std::string& name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 pivot, Vector2 sizeDelta, Vector2 position = {}) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  // Only queues the event: nothing reacts until ProcessQueued or a frame runs.
  void Press(Vector2 at, int pointer = 0) { events.Inject(PointerEvent{PointerAction::Down, pointer, at, false}); }
  void MoveTo(Vector2 at, int pointer = 0) { events.Inject(PointerEvent{PointerAction::Move, pointer, at, false}); }
  void Lift(Vector2 at, int pointer = 0) { events.Inject(PointerEvent{PointerAction::Up, pointer, at, false}); }
  void Tap(Vector2 at) {
    Press(at);
    Lift(at);
    // Empties the whole queue, including events injected before the tap.
    events.ProcessQueued();
  }
};
