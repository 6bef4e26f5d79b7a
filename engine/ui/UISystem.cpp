/*
 * Keeps the list of canvases, brings their layout up to date and walks their trees to draw or
 * hit-test graphics. Drawing and hit-testing both go through ForEachGraphic, which runs
 * UpdateLayout first and then visits enabled graphics back to front: canvases in sorted order, a
 * parent before its children. Canvases and rectangles are held as bare pointers, so a canvas has
 * to be taken out with RemoveCanvas and a marked rectangle with DropLayout before it is destroyed.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

UISystem::UISystem() {
  Engine::Get().Subsystem<EventSystem>().AddRaycaster(*this, EventSystem::kInterfacePriority);
}

void UISystem::AddCanvas(Canvas& canvas) {
  canvas.SetCreationIndex(nextCreation++);
  canvases.push_back(&canvas);
}

void UISystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases, &canvas); }

std::vector<Canvas*> UISystem::SortedCanvases() const {
  std::vector<Canvas*> sorted;
  for (Canvas* canvas : canvases) {
    if (canvas->isActiveAndEnabled() && !canvas->gameObject().destroyRequested()) sorted.push_back(canvas);
  }
  // The creation index, handed out anew by each AddCanvas, breaks ties, so canvases with equal
  // sortingOrder keep their order from frame to frame although std::sort is not stable.
  std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  });
  return sorted;
}

// A canvas that changed size relays its own tree from its setters. Marks made while laying out
// (a rectangle moved by another's layout) wait for the next call.
void UISystem::UpdateLayout() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  for (Canvas* canvas : canvases) {
    if (canvas->isActiveAndEnabled() && !canvas->gameObject().destroyRequested()) {
      canvas->Fit(screen.width(), screen.height());
    }
  }
  if (pendingLayouts.empty()) return;
  // The swap lets QueueLayout append to pendingLayouts during the loop without moving the vector
  // being walked.
  layingOut.swap(pendingLayouts);
  for (RectTransform* rect : layingOut) {
    if (rect) rect->TakeLayout();
  }
  layingOut.clear();
}

// Entries become null instead of being erased, so a rectangle that goes away inside TakeLayout
// does not shift the list under the loop; duplicate marks are replaced too.
void UISystem::DropLayout(RectTransform& rect) {
  for (std::vector<RectTransform*>* list : {&pendingLayouts, &layingOut}) {
    std::replace(list->begin(), list->end(), &rect, static_cast<RectTransform*>(nullptr));
  }
}

template <class Visit>
void UISystem::VisitTree(Transform& node, const Affine2D& parentToScreen, Visit& visit) {
  GameObject& object = node.gameObject();
  if (!object.activeSelf() || object.destroyRequested()) return;
  const Affine2D toScreen = LocalToParent(node).Then(parentToScreen);
  const auto& list = object.components();
  for (size_t i = 0; i < list.size(); ++i) {
    if (auto* graphic = dynamic_cast<Graphic*>(list[i].get()); graphic && graphic->enabled()) visit(*graphic, toScreen);
  }
  for (Transform* child : node.children()) VisitTree(*child, toScreen, visit);
}

template <class Visit>
void UISystem::ForEachGraphic(Visit&& visit) {
  UpdateLayout();
  for (Canvas* canvas : SortedCanvases()) {
    Transform& root = canvas->transform();
    const Affine2D parentToScreen = root.parent() ? LocalToWorld(*root.parent()) : Affine2D{};
    VisitTree(root, parentToScreen, visit);
  }
}

void UISystem::AppendDrawCommands(DrawList& list) {
  Engine& engine = Engine::Get();
  FontSystem& fonts = engine.Subsystem<FontSystem>();
  DrawContext context{list, engine.Subsystem<TextureCache>(), fonts.Metrics(), fonts.revision()};
  ForEachGraphic([&](Graphic& graphic, const Affine2D& toScreen) { graphic.Draw(toScreen, context); });
}

GameObject* UISystem::Raycast(Vector2 screenPosition) {
  GameObject* top = nullptr;
  ForEachGraphic([&](Graphic& graphic, const Affine2D& toScreen) {
    // Graphics come back to front, so the last hit wins: with hits on canvases of order 0 and 5,
    // the one on 5 is returned.
    if (graphic.raycastTarget && graphic.Raycast(screenPosition, toScreen)) top = &graphic.gameObject();
  });
  return top;
}
