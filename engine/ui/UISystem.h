#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/PointerRaycaster.h"

class Canvas;
class Graphic;
class Transform;
struct Affine2D;
struct DrawContext;
struct DrawList;

/// Keeps the canvases: fits them to the screen at the start of every frame (headless runs too),
/// lays their rectangles out, draws them over the world and hit-tests them for the event
/// system (ahead of the world). Reached through Engine::Get().Subsystem<UISystem>().
class UISystem : public EngineSystem, public PointerRaycaster {
 public:
  UISystem();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  /// Fits every canvas to the screen and brings all rectangles up to date.
  void UpdateLayout();
  void BeginFrame() override { UpdateLayout(); }
  /// Adds the canvases' commands, lowest sortingOrder first.
  void AppendDrawCommands(DrawList& list);
  /// The topmost graphic's object with raycastTarget on under the point, or none.
  GameObject* Raycast(Vector2 screenPosition) override;

 private:
  template <class Visit>
  void ForEachGraphic(Visit&& visit);
  template <class Visit>
  void VisitTree(Transform& node, const Affine2D& parentToScreen, Visit& visit);
  std::vector<Canvas*> SortedCanvases() const;

  std::vector<Canvas*> canvases;
  uint64_t nextCreation = 0;
};
