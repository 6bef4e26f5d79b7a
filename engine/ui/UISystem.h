#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/PointerRaycaster.h"

class Canvas;
class Graphic;
class RectTransform;
class Transform;
struct Affine2D;
struct DrawContext;
struct DrawList;

/// Keeps the canvases: fits them to the screen at the start of every frame (headless runs too),
/// lays out the rectangles marked since the last frame, draws the canvases over the world and
/// hit-tests them for the event system (ahead of the world). A frame in which no canvas
/// changed and no rectangle was marked does no layout work. Reached through
/// Engine::Get().Subsystem<UISystem>().
class UISystem : public EngineSystem, public PointerRaycaster {
 public:
  UISystem();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  /// Fits every canvas to the screen and brings the marked rectangles up to date.
  void UpdateLayout();
  /// Marks a rectangle whose place in the tree changed, for the next UpdateLayout.
  void QueueLayout(RectTransform& rect) { pendingLayouts.push_back(&rect); }
  /// A marked rectangle is going away.
  void DropLayout(RectTransform& rect);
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
  std::vector<RectTransform*> pendingLayouts;  // none: one that went away while marked
  std::vector<RectTransform*> layingOut;       // the marks being laid out, kept for its storage
  uint64_t nextCreation = 0;
};
