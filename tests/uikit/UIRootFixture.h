#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UIManager.h"
#include "ui/UIRootBuilder.h"

/// An engine with a portrait screen and the game's interface root built and started.
class UIRootFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  EventSystem& events = engine.Subsystem<EventSystem>();
  std::vector<std::string> errors;
  Log::Sink previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  UIRoot root = BuildUIRoot(scene);
  UIManager& manager = root.manager;

  UIRootFixture() { engine.Frame(kFrame); }
  ~UIRootFixture() override { Log::SetSink(previousSink); }

  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
  }

  /// A pointer press and release at the middle of the object, as a finger taps it.
  void Tap(GameObject& object) {
    Canvas::ForceUpdateCanvases();
    const auto corners = RectTransform::Of(object).WorldCorners();
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }
  /// A tap at a point of the screen, in pixels from its lower left corner.
  void TapAt(Vector2 screenPoint) {
    events.Inject(PointerEvent{PointerAction::Down, 0, screenPoint, false});
    events.Inject(PointerEvent{PointerAction::Up, 0, screenPoint, false});
    events.ProcessQueued();
  }
};
