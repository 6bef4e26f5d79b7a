#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr size_t kHolesKept = 256;
// How many renderers ahead of drawing each step of the prefetch below works.
constexpr size_t kPrefetchAhead = 8;
// The bytes of a renderer that drawing reads: those of a sprite renderer, the most common kind.
constexpr size_t kRendererBytes = sizeof(SpriteRenderer);

// Asks for the cache lines of `size` bytes at `at`.
template <class T>
void Prefetch(const T* at, size_t size = sizeof(T)) {
  const char* bytes = reinterpret_cast<const char*>(at);
  for (size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

void RenderSystem::Add(Renderer& renderer) {
  renderer.registrySlot = drawOrder.size();
  renderer.SetCreationIndex(nextCreation++);
  drawOrder.push_back({renderer.sortingOrder, renderer.creationIndex(), &renderer});
}

void RenderSystem::Remove(Renderer& renderer) {
  const size_t slot = renderer.registrySlot;
  if (slot >= drawOrder.size() || drawOrder[slot].renderer != &renderer) return;
  drawOrder[slot].renderer = nullptr;
  ++holes;
  if (holes > kHolesKept && holes * 2 > drawOrder.size()) Compact();
}

void RenderSystem::AddCamera(Camera& camera) { cameras.push_back(&camera); }

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras, &camera); }

Camera* RenderSystem::MainCamera() const {
  for (Camera* camera : cameras) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

bool RenderSystem::DrawsBefore(const SortEntry& a, const SortEntry& b) {
  if (a.order != b.order) return a.order < b.order;
  return a.creation < b.creation;
}

// Copies each renderer's sortingOrder into its entry; true when one of the sorted entries
// changed, which takes a full sort.
bool RenderSystem::RefreshOrders() {
  bool changed = false;
  for (size_t i = 0; i < drawOrder.size(); ++i) {
    SortEntry& entry = drawOrder[i];
    if (!entry.renderer || entry.order == entry.renderer->sortingOrder) continue;
    entry.order = entry.renderer->sortingOrder;
    changed = changed || i < sortedCount;
  }
  return changed;
}

// Brings the list into drawing order: a full sort after an order changed, otherwise a merge
// of the renderers added since the last frame into the sorted ones.
void RenderSystem::Reorder(bool ordersChanged) {
  if (holes > 0) Compact();
  if (ordersChanged) {
    std::sort(drawOrder.begin(), drawOrder.end(), DrawsBefore);
  } else {
    const auto tail = drawOrder.begin() + static_cast<std::ptrdiff_t>(sortedCount);
    std::sort(tail, drawOrder.end(), DrawsBefore);
    merged.clear();
    std::merge(drawOrder.begin(), tail, tail, drawOrder.end(), std::back_inserter(merged), DrawsBefore);
    drawOrder.swap(merged);
  }
  sortedCount = drawOrder.size();
  Renumber();
}

// Drops the holes, keeping the sorted part and the renderers added since apart.
void RenderSystem::Compact() {
  const auto isHole = [](const SortEntry& e) { return e.renderer == nullptr; };
  const auto tail = drawOrder.begin() + static_cast<std::ptrdiff_t>(sortedCount);
  const auto sortedEnd = std::remove_if(drawOrder.begin(), tail, isHole);
  const auto addedEnd = std::remove_if(tail, drawOrder.end(), isHole);
  sortedCount = static_cast<size_t>(sortedEnd - drawOrder.begin());
  drawOrder.erase(std::move(tail, addedEnd, sortedEnd), drawOrder.end());
  holes = 0;
  Renumber();
}

void RenderSystem::Renumber() {
  for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i].renderer->registrySlot = i;
}

void RenderSystem::AppendWorld(DrawList& list) {
  if (Camera* camera = MainCamera()) AppendView(list, camera->WorldToScreen());
}

void RenderSystem::AppendView(DrawList& list, const Affine2D& worldToScreen) {
  const bool ordersChanged = RefreshOrders();
  if (ordersChanged || holes > 0 || sortedCount != drawOrder.size()) Reorder(ordersChanged);
  Engine& engine = Engine::Get();
  FontSystem& fonts = engine.Subsystem<FontSystem>();
  DrawContext context{list, engine.Subsystem<TextureCache>(), fonts.Metrics(), fonts.revision()};
  const size_t count = drawOrder.size();
  for (size_t i = 0; i < count; ++i) {
    PrefetchAhead(i);
    Renderer* r = drawOrder[i].renderer;
    if (r->isActiveAndEnabled() && !r->gameObject().destroyRequested()) r->Draw(worldToScreen, context);
  }
}

// Drawing thousands of renderers spread over the heap mostly waits on memory. Each step asks
// for what the next one reads a few renderers later: the renderer, then its object (which
// holds the transform), then the parent's transform, whose placement the world map needs too.
void RenderSystem::PrefetchAhead(size_t i) const {
  const size_t count = drawOrder.size();
  if (i + 3 * kPrefetchAhead < count) Prefetch(drawOrder[i + 3 * kPrefetchAhead].renderer, kRendererBytes);
  if (i + 2 * kPrefetchAhead < count) Prefetch(&drawOrder[i + 2 * kPrefetchAhead].renderer->gameObject());
  if (i + kPrefetchAhead < count) {
    if (const Transform* parent = drawOrder[i + kPrefetchAhead].renderer->gameObject().transform().parent()) {
      Prefetch(parent);
    }
  }
}
